// The ranked home, its help, the score attack's home and the score event in each shape of
// window: every control on the canvas and clear of the others, and on a landscape canvas the panes
// across the room.
#include <algorithm>
#include <string>
#include <vector>

#include <QQuickItem>
#include <gmock/gmock.h>

#include "foundation/save/save_data.h"
#include "platform/ui/keys.h"
#include "platform/ui/quick/item_ref.h"
#include "support/layout_checks.h"
#include "support/sight.h"
#include "support/table_windows.h"
#include "support/test_server.h"
#include "support/title.h"

namespace diraraz {
namespace {

constexpr WindowSize kNarrowWindow{1000, 800};

class HomeLayout : public testing::TestWithParam<WindowSize> {
 protected:
  HomeLayout() {
    ReachQuietTitle(app);
    server.NameTheUser("ゆうき");
  }

  bool Landscape() const { return IsLandscape(GetParam()); }

  // Past the day's free coins, with the score event's entry among the badges.
  void OpenTheOnlineHome() {
    server.PublishScoreEvent();
    SaveData::GroupBattleHelpDialogOpened.Set(true);
    app.TapAndSettle("オンライン");
    app.WaitForScene("OnlineHome");
    WaitInRealTime(app, [&] { return app.CanTap("OK"); });
    app.TapAndSettle("OK");
    WaitInRealTime(app, [] { return !sight::WithName("groupBattleButton").empty(); });
    app.Settle();
  }

  TestServer server;
  Driver app{{.launch = server.Launch(), .window = GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(Windows, HomeLayout,
                         testing::Values(kPortraitWindow, kLandscapeWindow, kWideWindow,
                                         kNarrowWindow),
                         [](const auto& info) { return WindowName(info.param); });

TEST_P(HomeLayout, TheRankedHomeStandsThePlayerBesideTheRoom) {
  OpenTheOnlineHome();
  ExpectLaidOut({"back", "rakingButton", "help", "nameButton", "coinText", "haveDailyTicketText",
                 "gradeUpCampaignRoot", "onlineVideoRoot", "groupBattleButton", "gradeImage",
                 "gradeName", "playReward", "headerImage", "ruleButton", "grid", "freeButton"});
  if (!Landscape()) return;
  EXPECT_GE(WidthShare({"nameButton", "headerImage", "freeButton"}), 0.6);
  // The player's standing on the left pane, the room's rules and its join on the right one.
  double standingRight = 0;
  for (const char* standing : {"nameButton", "onlineVideoRoot", "gradeImage", "playReward"}) {
    standingRight = std::max(standingRight, DrawnBox(app.Find(standing)).right());
  }
  for (const char* room : {"headerImage", "grid", "freeButton"}) {
    EXPECT_GT(DrawnBox(app.Find(room)).left(), standingRight) << room;
  }
}

// The names of the controls that Tab rings, once round from the first.
std::vector<std::string> RingRound(Driver& app) {
  std::vector<std::string> names;
  for (int press = 0; press < 40; ++press) {
    app.PressKeys("Tab");
    std::string name = sight::NameOf(ui::Keys::Focus());
    if (!names.empty() && name == names.front()) break;
    names.push_back(std::move(name));
  }
  return names;
}

TEST_P(HomeLayout, TheKeysReachEveryControlOfTheRankedHomeAndLeaveIt) {
  OpenTheOnlineHome();
  const std::vector<std::string> ring = RingRound(app);
  for (const char* control : {"back", "rakingButton", "help", "nameButton", "groupBattleButton",
                              "ruleButton", "freeButton"}) {
    EXPECT_THAT(ring, testing::Contains(control));
  }
  // The title bar, then the player's pane through, then the room's, its join last.
  EXPECT_THAT(ring, testing::ElementsAre("back", "rakingButton", "help", "nameButton",
                                         "gradeUpCampaign", "onlineVideoGetRoot",
                                         "groupBattleButton", "ruleButton", "freeButton"));
  app.PressEscape();
  app.WaitForScene("Title");
}

TEST_P(HomeLayout, TheHelpStandsItsTopicsBesideThePage) {
  OpenTheOnlineHome();
  app.TapAndSettle("ヘルプ");
  app.TapAndSettle("ランク");
  ExpectLaidOut({"close", "tabs"});
  const QRectF topics = DrawnBox(app.Find("tabs"));
  // The page's view, not the rows that it scrolls out of sight.
  const QQuickItem& view = ui::ItemOf(app.Find("scroll"));
  const QRectF page = view.mapRectToScene(view.boundingRect());
  if (Landscape()) {
    EXPECT_LT(topics.right(), page.left());
    // In the middle, but for the scroll bar's gutter.
    EXPECT_NEAR((topics | page).center().x(), GetParam().width / 2.0, 0.01 * GetParam().width);
  } else {
    EXPECT_LT(topics.bottom(), page.top());
  }
}

TEST_P(HomeLayout, TheScoreEventShowsItsRankingBesideTheBestScores) {
  OpenTheOnlineHome();
  app.Tap(sight::WithName("groupBattleButton").front());
  app.WaitFor("グループランキング");
  app.Settle();
  ExpectLaidOut({"groupBattleRankingLayout", "groupBattleScoreLayout", "help", "reward"});
  const QRectF ranking = DrawnBox(app.Find("groupBattleRankingLayout"));
  const QRectF scores = DrawnBox(app.Find("groupBattleScoreLayout"));
  if (Landscape()) {
    EXPECT_LT(ranking.right(), scores.left());
    EXPECT_NEAR(ranking.top(), scores.top(), 1);
  } else {
    EXPECT_LT(ranking.bottom(), scores.top());
  }
  // The panel stands in the middle of the window, over the home that spreads across it.
  const QRectF panel = ranking | scores;
  EXPECT_NEAR(panel.center().x(), GetParam().width / 2.0, 2);
}

TEST_P(HomeLayout, TheScoreAttacksHomeStandsTheEventBesideItsRules) {
  SaveData::FirstLimitHomeCheck.Set(true);
  TapScoreAttackTile(app);
  app.WaitForScene("LimitHome");
  app.Settle();
  ExpectLaidOut({"back", "periodText", "ruleInfo0", "ruleInfo1", "ruleInfo2", "ranking", "play"});
  if (!Landscape()) return;
  EXPECT_GE(WidthShare({"periodText", "ruleInfo0", "play"}), 0.6);
  EXPECT_LT(DrawnBox(app.Find("periodText")).right(), DrawnBox(app.Find("ruleInfo0")).left());
}

TEST_P(HomeLayout, TheKeysPlayFromTheScoreAttacksHomeAndComeBack) {
  SaveData::FirstLimitHomeCheck.Set(true);
  TapScoreAttackTile(app);
  app.WaitForScene("LimitHome");
  app.Settle();
  EXPECT_THAT(RingRound(app), testing::ElementsAre("back", "ranking", "play"));
  app.PressKeys("Tab");
  app.PressKeys("Tab");
  app.PressEnter();
  app.Settle();
  EXPECT_TRUE(app.CanTap("ゲームスタート")) << "Enter presses the ringed Play";
  app.PressEscape();
  app.Settle();
  EXPECT_TRUE(app.CanTap("ランキング"));
  app.PressEscape();
  app.WaitForScene("Title");
}

}  // namespace
}  // namespace diraraz
