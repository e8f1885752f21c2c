// A developer deals a round by hand on the table of a debug build, by pointer alone.
#include <gmock/gmock.h>

#include "debug/diraraz_debug_manager.h"
#include "support/single_game.h"
#include "support/title.h"
#include "table/seats/player_controller_base.h"

namespace diraraz {
namespace {

// The ids of the four 8s.
constexpr Hand kEights = {20, 21, 22, 23};

class HandEditorJourney : public testing::Test {
 protected:
  // Looks the editor up at each call, so it also works after the restart, when an earlier
  // reference would be stale.
  static HandDebugManager& Editor() { return DirarazDebugManager::Instance()->HandDebug(); }

  void OpenEditor() {
    app.TapAndSettle("DEBUG ▼");
    app.TapAndSettle("手札編集");
  }

  void Choose(std::string_view dropdown, std::string_view option) {
    app.TapNamed(dropdown);
    app.TapAndSettle(option);
  }

  SingleGame game;
  Driver& app = game.app;
};

TEST_F(HandEditorJourney, FourEightsInTheSecondRoundAndTheyStayAfterARestart) {
  ASSERT_TRUE(DirarazDebugManager::DebugMode()) << "a debug build starts with its switch on";
  app.Tap("デバッグ設定");
  app.WaitForScene("DebugSetting");
  app.TapNamed("handDebugButton");
  // The button has switched the other seats' cards face up, which the table has to show once the
  // round is dealt.
  ASSERT_TRUE(HandDebugManager::FullOpen());
  app.Tap("戻る");
  ReachQuietTitle(app);
  game.Start();

  OpenEditor();
  const GM& running = SingleGame::Engine();
  Choose("playerDropdown", running.GetPlayer(1)->name);
  // Jobs go to the player picked last. This one is chosen while the start round is still 1, where
  // all are commoners, and must survive the change to round 2 below.
  Choose("jobDropdown", "大富豪");
  Choose("playerDropdown", running.GetPlayer(0)->name);
  for (const int id : kEights) app.Tap(Editor().Cell(id)->View());
  Choose("roundDropdown", "開始ラウンド:2");
  Choose("jobDropdown", "大貧民");
  app.Screenshot("debug_hand_editor");
  app.Tap("開始");
  game.WaitForNextTable();

  // Asked for again, because `running` was taken from the table before the restart of the round.
  const GM& gm = SingleGame::Engine();
  EXPECT_EQ(gm.board.round, 2);
  EXPECT_TRUE(gm.GetPlayer(0)->startHand->cards.ContainsAll(kEights));
  EXPECT_EQ(gm.GetPlayer(0)->job, Job::GreatPoor);
  EXPECT_EQ(gm.GetPlayer(1)->job, Job::GreatMillionaire);
  app.WaitUntil([] { return SingleGame::Engine().state == RoundState::ChangeCardWait; });
  // The hand is compared only once play has begun: startHand keeps the cards as dealt, while the
  // exchange changes hand.
  app.WaitUntil([] { return SingleGame::Engine().state == RoundState::Game; });
  const Player& user = *SingleGame::Engine().GetPlayer(0);
  EXPECT_NE(user.hand, user.startHand->cards) << "the exchange has given and taken two cards";
  app.Wait(2);
  EXPECT_GT(SingleGame::OthersFacesShown(), 0);
  app.Screenshot("debug_hand_dealt_full_open");

  app.Restart();
  ReachQuietTitle(app);
  game.Resume();
  OpenEditor();
  // Just the four placed cards come back, not the ones that filled up the hand for the deal.
  EXPECT_EQ(Editor().Result()[0], kEights);
  EXPECT_TRUE(Editor().Cell(20)->IsCover());
  EXPECT_TRUE(app.Sees("開始ラウンド:2"));
}

}  // namespace
}  // namespace diraraz
