/*
 * Checks which links may leave the app, and how the desktop's opener is run and its outcome told.
 * A test either sets a function as the opener, to see which links get through, or puts a shell
 * script named xdg-open into the search path, to see a real process started. The answer comes by
 * callback, and the fixture runs Qt's event loop until it is there.
 */
#include "platform/os/open_url.h"

#include <memory>
#include <optional>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gmock/gmock.h>

#include "platform/os/files.h"
#include "platform/os/settings.h"
#include "support/folder_test.h"
#include "support/scoped_variable.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::Optional;

class OpenUrlTest : public FolderTest {
 protected:
  // The desktop's opener answers through the event loop.
  static std::optional<bool> AnswerOf(const std::string& url) {
    // Still empty after ten seconds without an answer, so that silence is not mistaken for a
    // refusal.
    std::optional<bool> answer;
    OpenUrl(url, [&](bool opened) { answer = opened; });
    for (const QDeadlineTimer patience(10'000); !answer && !patience.hasExpired();) {
      QCoreApplication::processEvents();
      usleep(1'000);
    }
    return answer;
  }

  // An xdg-open in the search path that does what `script` says.
  std::string PutOpener(const std::string& script) {
    // The test's search path holds nothing but its folder, so the script sets its own to find
    // programs such as touch and sleep.
    const std::string opener = Write("xdg-open", "#!/bin/sh\nPATH=/usr/bin:/bin\n" + script);
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    return opener;
  }

 private:
  // Qt keeps using argc and argv for as long as the application lives, so they are members
  // declared before it and destroyed after it.
  int argc_ = 1;
  char name_[10] = "app-tests";
  char* argv_[2] = {name_, nullptr};
  // Qt allows one application object at a time, so one that exists already is used.
  std::unique_ptr<QCoreApplication> application_ =
      QCoreApplication::instance() ? nullptr : std::make_unique<QCoreApplication>(argc_, argv_);
  const ScopedVariable searchPath_{"PATH", Folder()};
};

TEST_F(OpenUrlTest, OnlyAllowedLinksReachTheOpener) {
  std::vector<std::string> opened;
  SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  Settings::Override(kStoreLinkSetting, "market://app");

  const std::vector<std::string> allowed = {"http://a.example", "HTTPS://a.example",
                                            "mailto:a@a.example", "market://app"};
  for (const std::string& url : allowed) EXPECT_THAT(AnswerOf(url), Optional(true)) << url;
  for (const char* url : {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:http://",
                          " http://a.example", "market://app/other"}) {
    EXPECT_THAT(AnswerOf(url), Optional(false)) << url;
  }
  std::optional<bool> web;
  // No events are processed here, so the refusal has to come before the call returns.
  OpenWebUrl("mailto:a@a.example", [&](bool answer) { web = answer; });
  EXPECT_THAT(web, Optional(false));
  OpenWebUrl("market://app", [&](bool answer) { web = answer; });
  EXPECT_THAT(web, Optional(false));
  EXPECT_EQ(opened, allowed);
}

TEST_F(OpenUrlTest, TheDesktopGetsTheLinkAsOneUntouchedArgument) {
  // Holds what a shell would split, run or unquote, besides an escaped line break that must stay
  // escaped.
  const std::string url = "mailto:a@a.example?body=%0Aあ \"b\" $(id);`id`&x";
  // Writes the number of arguments and the first of them beside the script; "1:" then shows that
  // the link came in one piece.
  const std::string opener = PutOpener("printf '%s' \"$#:$1\" > \"$0.heard\"\n");
  EXPECT_THAT(AnswerOf(url), Optional(true));
  EXPECT_EQ(ReadFile(opener + ".heard").value_or(""), "1:" + url);
  EXPECT_THAT(complaints, testing::IsEmpty());
}

// Without a mail program the desktop's opener starts and ends with an error, and the player has to
// be told so.
TEST_F(OpenUrlTest, AnOpenerThatIsMissingOrFailsIsToldAsNotOpened) {
  // The text after '?' is the player's own, and the complaints expected below leave it out.
  const std::string url = "mailto:a@a.example?body=secret";
  EXPECT_THAT(AnswerOf(url), Optional(false)) << "no opener at all";
  PutOpener("echo 'xdg-open: no method available for opening' >&2\nexit 3\n");
  EXPECT_THAT(AnswerOf(url), Optional(false)) << "an opener that knows no way";
  EXPECT_THAT(complaints, ElementsAre("Cannot open mailto:a@a.example: the desktop has no way to",
                                      "The desktop's opener ended with 3",
                                      "Cannot open mailto:a@a.example: the desktop has no way to"));
}

// An opener that stays with the program that it started leaves the app free meanwhile.
TEST_F(OpenUrlTest, AnOpenerThatStaysOnCountsAsOpened) {
  const std::string opener = PutOpener("touch \"$0.started\"\nsleep 5\n");
  // The script goes on for five seconds, less than AnswerOf's patience of ten.
  EXPECT_THAT(AnswerOf("https://a.example"), Optional(true));
  EXPECT_TRUE(std::filesystem::exists(opener + ".started"));
}

}  // namespace
}  // namespace diraraz
