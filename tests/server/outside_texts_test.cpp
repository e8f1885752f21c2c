/*
 * Feeds texts of two megabytes through the server's replies into the dialogs and measures the
 * longest text that the screen then holds. News are cut to a limit, while the legal text is laid
 * out in pieces. Both tests run with and without markup, since tags make the text sent longer than
 * the text shown.
 */
#include <gmock/gmock.h>

#include "base/outside_text.h"
#include "base/text.h"
#include "server/server_screens_test.h"
#include "support/long_texts.h"
#include "support/sight.h"
#include "support/wire.h"

namespace diraraz {
namespace {

// A server's text of two megabytes: plain, or with the markup that our labels know.
std::string Huge(bool markup) {
  return HugeText(markup ? "<color=red>注意</color><b>太字</b>のお知らせ。"
                         : "とても長いお知らせの一行です。");
}

class OutsideTextsTest : public ServerScreensTest, public testing::WithParamInterface<bool> {};

TEST_P(OutsideTextsTest, NewsIsCutBeforeItIsLaidOut) {
  const std::string huge = Huge(GetParam());
  server.Answer("News/GetNews", Wire{kNil, Wire{Wire{1, 0, huge, huge, Huge(false)}}}.bytes);
  bool opened = false;
  ServerScreens::Instance()->news.Check([&](bool result) { opened = result; });
  // Waits for the result instead of for a fixed time, because such a reply may take a while.
  app.WaitUntil([&] { return opened; });
  app.Settle();
  EXPECT_LE(LongestShownText(), kNewsTitleLimit);

  const ui::Node title = sight::WithName("titleText").at(0);
  // The body is laid out only when its row unfolds, so its own limit is checked after the tap.
  app.Tap(title);
  app.Settle();
  EXPECT_LE(LongestShownText(), kNewsTextLimit);
}

TEST_P(OutsideTextsTest, TheLegalTextIsLaidOutAPieceAtATime) {
  server.Answer("Online/GetLegalText", Wire{kNil, Wire{Wire{1, Huge(GetParam())}}}.bytes);
  app.Tap("legal");
  app.WaitUntil([&] { return app.Sees("閉じる"); });
  app.Settle();
  EXPECT_LE(LongestShownText(), kPieceLimit);
  // The beginning must be there, and with its tags resolved, so an empty dialog does not pass.
  EXPECT_TRUE(app.Sees(GetParam() ? "注意太字のお知らせ。" : "とても長いお知らせの一行です。"));
}

INSTANTIATE_TEST_SUITE_P(, OutsideTextsTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Markup" : "Plain"; });

}  // namespace
}  // namespace diraraz
