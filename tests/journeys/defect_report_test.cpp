/*
 * Sends defect reports from a running game to a test server and checks what arrives there. The
 * report carries the player's text and a dump of the round, and the dump has to be enough to play
 * the round again up to the same point. The form itself is tried too: its character limit, a
 * failed sending and the state after a successful one.
 */
#include <gmock/gmock.h>

#include "base/string_format.h"
#include "base/text.h"
#include "online/online_log.h"
#include "platform/os/device.h"
#include "server/user_custom.h"
#include "shell/support/report/defect_dump.h"
#include "support/layout_checks.h"
#include "support/single_game.h"
#include "support/table_windows.h"
#include "support/test_server.h"

namespace diraraz {
namespace {

using testing::ElementsAre;

constexpr const char* kAction = "History/InsertDefectReport";

class DefectReportJourney : public testing::Test {
 protected:
  // The server is declared before the game because its launch data starts the game, and app refers
  // to the driver inside the game.
  explicit DefectReportJourney(WindowSize window = kPortraitWindow)
      : game({.launch = server.Launch(), .window = window}) {}

  void Write(std::string_view text) {
    app.TapNamed("description");
    app.Type(text);
    app.Settle();
  }

  void Send() { app.TapAndSettle("送信する"); }

  TestServer server;
  SingleGame game;
  Driver& app = game.app;
};

// The base is already a test, so only the parameter interface is added. The parameter is available
// in the constructor, which hands the window on.
class DefectReportInWindow : public DefectReportJourney,
                             public testing::WithParamInterface<WindowSize> {
 protected:
  DefectReportInWindow() : DefectReportJourney(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Windows, DefectReportInWindow, BothLayouts(),
                         [](const auto& info) { return WindowName(info.param); });

TEST_F(DefectReportJourney, ItsDataReplaysTheRound) {
  game.Start();
  // Stops where the user is asked for a move, so the round stands still while the report is
  // written and can be compared afterwards.
  game.PlayUntil([&] { return game.Engine().Turn() > 10 && game.User().IsAsked(); });
  app.TapNamed("menu");
  app.Settle();
  app.Screenshot("table_menu");
  app.Tap("不具合報告");
  Write("８を出したのに流れません");
  app.Screenshot("defect_report");
  Send();

  const TestServer::Request report = server.Last(kAction);
  EXPECT_EQ(report.Text("generateId"), UserCustom::GenerateId());
  EXPECT_EQ(report.Text("ver"), Device::AppVersion());
  EXPECT_EQ(report.Text("description"), "８を出したのに流れません");
  const std::vector<std::string> lines = Split(report.Text("data"), "\n");
  ASSERT_THAT(lines, ElementsAre(testing::_, "OnlineMode:False", "LimitMode:False",
                                 "マッチング中 : false", "bgm : true", "se : true", ""));

  // Built from the dumped line and a fresh random source alone. The same turn and the same hands
  // show that the line holds what the round needs.
  GM replayed(StringFormat::Deserialize<KyokuInit>(lines[0]).value(), Random(1));
  ASSERT_TRUE(replayed.Replay());
  EXPECT_EQ(replayed.Turn(), game.Engine().Turn());
  for (const Player& player : game.Engine().Players()) {
    EXPECT_EQ(replayed.GetPlayer(player.playerId)->hand, player.hand);
  }

  game.Choose("不具合報告");
  app.Settle();
  app.Screenshot("defect_report_sent");
  // Opened again, the form shows the report as sent and offers no second sending.
  EXPECT_FALSE(app.CanTap("送信済み"));
  EXPECT_EQ(server.Count(kAction), 1);
}

TEST_P(DefectReportInWindow, OpensFromTheResultAndWarnsNearTheLimit) {
  game.Start();
  game.PlayRound();
  app.Tap("不具合報告");
  // 189 characters are not yet near the limit; one more makes 190 and sets the warning. The next
  // 12 would make 202, so the text is cut at 200. A Japanese character counts as one, whatever its
  // length in bytes.
  Write(std::string(189, 'a'));
  EXPECT_TRUE(app.Sees("(189/200)"));
  EXPECT_FALSE(app.Find("countText").GetBool("nearLimit"));
  app.Type("あ");
  EXPECT_TRUE(app.Find("countText").GetBool("nearLimit"));
  app.Type("いろはにほへとちりぬるを");
  EXPECT_TRUE(app.Sees("(200/200)"));
  ExpectLaidOut({"close", "description", "countText", "send"});
  ScreenshotOnce(app, GetParam(), "defect_report_full");

  server.Script(kAction, Fault::Http500);
  app.AllowError(kAction);
  Send();
  // The failure is logged once, and the result screen stays usable.
  EXPECT_EQ(app.TimesLogged("failure"), 1);
  EXPECT_TRUE(app.CanTap("次のラウンドへ"));
}

TEST_F(DefectReportJourney, AnOnlineDumpIsWholeWithoutARoom) {
  OnlineLog::SetWifiDisconnectCount(2);
  // A null client is named in the first line, and the lines that do not depend on it still follow.
  EXPECT_THAT(Split(DumpOnlineGame(nullptr), "\n"),
              ElementsAre("OnlineGameManager.Client == null", "FriendOnlineMode:False", "",
                          "DisconnectCount:2", testing::StartsWith("setting:"),
                          "マッチング中 : false", "bgm : true", "se : true", ""));
}

}  // namespace
}  // namespace diraraz
