#include "platform/os/open_url.h"

#include <unistd.h>

#include <gmock/gmock.h>

#include "platform/os/files.h"
#include "platform/os/settings.h"
#include "support/folder_test.h"
#include "support/scoped_variable.h"

namespace diraraz {
namespace {

using OpenUrlTest = FolderTest;

TEST_F(OpenUrlTest, OnlyAllowedLinksReachTheOpener) {
  std::vector<std::string> opened;
  SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  Settings::Override(kStoreLinkSetting, "market://app");

  const std::vector<std::string> allowed = {"http://a.example", "HTTPS://a.example",
                                            "mailto:a@a.example", "market://app"};
  for (const std::string& url : allowed) EXPECT_TRUE(OpenUrl(url)) << url;
  for (const char* url : {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:http://",
                          " http://a.example", "market://app/other"}) {
    EXPECT_FALSE(OpenUrl(url)) << url;
  }
  EXPECT_FALSE(OpenWebUrl("mailto:a@a.example"));
  EXPECT_FALSE(OpenWebUrl("market://app"));
  EXPECT_EQ(opened, allowed);
}

TEST_F(OpenUrlTest, TheDesktopGetsTheLinkAsOneUntouchedArgument) {
  const ScopedVariable searchPath("PATH", Folder());
  const std::string url = "mailto:a@a.example?body=%0Aあ \"b\" $(id);`id`&x";
  EXPECT_FALSE(OpenUrl(url));
  EXPECT_THAT(complaints,
              testing::ElementsAre("Cannot open mailto:a@a.example: no opener started"));

  const std::string opener = Write("xdg-open", "#!/bin/sh\nprintf '%s' \"$#:$1\" > \"$0.heard\"\n");
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  EXPECT_TRUE(OpenUrl(url));
  const auto heard = [&] { return ReadFile(opener + ".heard").value_or(""); };
  for (int tries = 0; tries < 3000 && heard().empty(); ++tries) usleep(10'000);
  EXPECT_EQ(heard(), "1:" + url);
}

}  // namespace
}  // namespace diraraz
