#include <chrono>

#include <gmock/gmock.h>

#include "base/outside_text.h"
#include "base/text.h"
#include "server/server_screens_test.h"
#include "support/sight.h"
#include "support/wire.h"

namespace diraraz {
namespace {

using Clock = std::chrono::steady_clock;

// Far above what a bounded text takes on any machine, far below what an unbounded one does.
constexpr double kFrameBudgetSeconds = 0.25;

// A server's text of two megabytes: plain, or with the markup that our labels know.
std::string Huge(bool markup) {
  const std::string line =
      markup ? "<color=red>注意</color><b>太字</b>のお知らせ。" : "とても長いお知らせの一行です。";
  std::string text;
  while (text.size() < (2 << 20)) text += line + "\n";
  return text;
}

class OutsideTextsTest : public ServerScreensTest, public testing::WithParamInterface<bool> {
 protected:
  // Steps until `done` and some frames more, and gives the longest frame on the way.
  double LongestFrame(const std::function<bool()>& done) {
    double longest = 0;
    for (int frame = 0, after = 0; frame < 600 && after < 30; ++frame) {
      const Clock::time_point start = Clock::now();
      app.Step();
      longest = std::max(longest, Seconds(start));
      if (done()) ++after;
    }
    EXPECT_TRUE(done());
    return longest;
  }

  static double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
  }

  static int LongestShownText() {
    int longest = 0;
    for (const std::string& text : sight::Texts()) longest = std::max(longest, Utf16Length(text));
    return longest;
  }
};

TEST_P(OutsideTextsTest, NewsIsCutBeforeItIsLaidOut) {
  const std::string huge = Huge(GetParam());
  server.Answer("News/GetNews", Wire{kNil, Wire{Wire{1, 0, huge, huge, Huge(false)}}}.bytes);
  bool opened = false;
  ServerScreens::Instance()->news.Check([&](bool result) { opened = result; });
  EXPECT_LT(LongestFrame([&] { return opened; }), kFrameBudgetSeconds);
  EXPECT_LE(LongestShownText(), kNewsTitleLimit);

  const ui::Node title = sight::WithName("titleText").at(0);
  const Clock::time_point start = Clock::now();
  app.Tap(title);
  EXPECT_LT(Seconds(start), kFrameBudgetSeconds);
  app.Settle();
  EXPECT_LE(LongestShownText(), kNewsTextLimit);
}

TEST_P(OutsideTextsTest, TheLegalTextIsLaidOutAPieceAtATime) {
  server.Answer("Online/GetLegalText", Wire{kNil, Wire{Wire{1, Huge(GetParam())}}}.bytes);
  const Clock::time_point start = Clock::now();
  app.Tap("legal");
  EXPECT_LT(Seconds(start), kFrameBudgetSeconds);
  EXPECT_LT(LongestFrame([&] { return app.Sees("閉じる"); }), kFrameBudgetSeconds);
  EXPECT_LE(LongestShownText(), kPieceLimit);
  EXPECT_TRUE(app.Sees(GetParam() ? "注意太字のお知らせ。" : "とても長いお知らせの一行です。"));
}

INSTANTIATE_TEST_SUITE_P(, OutsideTextsTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Markup" : "Plain"; });

}  // namespace
}  // namespace diraraz
