// The hand editor on a single-play table, with the debug switch turned on by the test.
#include "debug/hand/hand_debug_manager.h"

#include <gmock/gmock.h>

#include "debug/diraraz_debug_manager.h"
#include "debug/hand/hand_debug_data.h"
#include "foundation/save/pref.h"
#include "support/single_game.h"
#include "table/seats/player_controller_base.h"

namespace diraraz {
namespace {

using enum Job;

constexpr Pref<std::string> kGrids{"HandDebugDataSave"};
constexpr Pref<std::string> kJobs{"DebugStartJobSave"};
constexpr Pref<int> kStartRound{"StartRoundSave", 1};

// The ids of the four 8s and of the 3 of spades.
constexpr Hand kEights = {20, 21, 22, 23};
constexpr int kSpadeThree = 0;

class HandEditor : public testing::Test {
 protected:
  HandEditor() { DirarazDebugManager::SetDebugMode(true); }

  static HandDebugManager& Editor() { return DirarazDebugManager::Instance()->HandDebug(); }

  void OpenEditor() {
    app.TapAndSettle("DEBUG ▼");
    app.TapAndSettle("手札編集");
  }

  void TapCard(int id) {
    const HandDebugNode* cell = Editor().Cell(id);
    ASSERT_NE(cell, nullptr) << id;
    app.Tap(cell->View());
  }

  void Choose(std::string_view dropdown, std::string_view option) {
    app.TapNamed(dropdown);
    app.TapAndSettle(option);
  }

  static std::string NameOf(int playerId) { return SingleGame::Engine().GetPlayer(playerId)->name; }

  SingleGame game;
  Driver& app = game.app;
};

TEST_F(HandEditor, PlacesCardsAndStartsTheRoundThatTheyMake) {
  game.Start();
  OpenEditor();
  for (const int id : kEights) TapCard(id);
  EXPECT_EQ(Editor().Result()[0], kEights);
  EXPECT_TRUE(app.Sees("0 = 4/14"));
  EXPECT_TRUE(app.Sees("開始ラウンド1なので全員平民になるよ"));

  // A card that player 2 holds goes back to the deck when player 0 is edited and it is tapped.
  Choose("playerDropdown", NameOf(2));
  TapCard(kSpadeThree);
  EXPECT_EQ(Editor().Result()[2], Hand{kSpadeThree});
  EXPECT_TRUE(Editor().Cell(kSpadeThree)->IsCover());
  Choose("playerDropdown", NameOf(0));
  TapCard(kSpadeThree);
  EXPECT_EQ(Editor().Result()[2], Hand{});
  EXPECT_EQ(Editor().Result()[0], kEights);

  Choose("roundDropdown", "開始ラウンド:2");
  Choose("jobDropdown", "大貧民");
  EXPECT_EQ(Editor().PlayerJobs()[0], GreatPoor);
  EXPECT_TRUE(app.Sees("0 = 大貧民"));
  app.CheckTexts();

  const std::string cpuName = NameOf(3);
  app.Tap("開始");
  game.WaitForNextTable();
  const GM& gm = SingleGame::Engine();
  EXPECT_EQ(gm.GetPlayer(3)->name, cpuName);
  EXPECT_EQ(gm.board.round, 2);
  EXPECT_TRUE(gm.GetPlayer(0)->startHand->cards.ContainsAll(kEights));
  EXPECT_EQ(gm.GetPlayer(0)->job, GreatPoor);
  EXPECT_EQ(gm.GetPlayer(1)->job, GreatMillionaire) << "the jobs are those that a round hands out";

  // The table deals those cards and runs the exchange; only the placed cards stay stored.
  app.WaitUntil([&] { return SingleGame::Engine().state == RoundState::ChangeCardWait; });
  EXPECT_EQ(Editor().Result()[0], kEights);
  EXPECT_EQ(Editor().TargetStartRound(), 2);
}

TEST_F(HandEditor, NeverPlacesMoreThanAHandHolds) {
  game.Start();
  OpenEditor();
  for (int id = 0; id < Editor().HandMax(); ++id) TapCard(id);
  TapCard(Editor().HandMax());
  EXPECT_EQ(app.TimesLogged("HandMax!!!"), 1);
  EXPECT_EQ(Editor().Result()[0], Hand::Below(Editor().HandMax()));
}

// Stored choices that do not read, or are for another table, are no data: the defaults take
// their place, and are stored.
TEST_F(HandEditor, DamagedChoicesGiveWayToTheDefaults) {
  kGrids.Set(HandDebugData::WriteGrids({kEights, {}, {}}, 53));
  kJobs.Set("Commoner,Commoner,Commoner,9");
  kStartRound.Set(7);
  game.Start();
  EXPECT_EQ(Editor().Result(), std::vector<Hand>(4));
  EXPECT_EQ(kGrids.Get(), HandDebugData::WriteGrids(std::vector<Hand>(4), 53));
  EXPECT_EQ(kJobs.Get(), "Commoner,Commoner,Commoner,Commoner");

  // A start round that the drop-down does not offer shows as its first option, and still counts.
  OpenEditor();
  EXPECT_TRUE(app.Sees("開始ラウンド:1"));
  EXPECT_EQ(Editor().TargetStartRound(), 7);
  app.Tap("開始");
  game.WaitForNextTable();
  EXPECT_EQ(SingleGame::Engine().board.round, 7);
}

TEST_F(HandEditor, ClearForgetsEveryChoice) {
  kGrids.Set(HandDebugData::WriteGrids({kEights, {}, {}, {}}, 53));
  kJobs.Set("Poor,Poor,Poor,Poor");
  kStartRound.Set(2);
  game.Start();
  OpenEditor();
  EXPECT_EQ(Editor().Result()[0], kEights);
  app.Tap("クリア");
  EXPECT_EQ(Editor().Result(), std::vector<Hand>(4));
  EXPECT_EQ(Editor().PlayerJobs(), std::vector<Job>(4, Commoner));
  EXPECT_EQ(kStartRound.Get(), 1);
  EXPECT_TRUE(app.Sees("開始ラウンド1なので全員平民になるよ"));
  app.TapAndSettle("戻る");
  EXPECT_FALSE(Editor().IsOpen());
}

// Every other seat's cards show face up only with the switch and the toggle both on.
TEST_F(HandEditor, FullOpenShowsTheOtherHands) {
  struct Case {
    bool debugMode;
    bool fullOpen;
    bool shown;
  };
  for (const Case c :
       {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    DirarazDebugManager::SetDebugMode(c.debugMode);
    HandDebugManager::SetFullOpen(c.fullOpen);
    if (GameRoot::Instance()) {
      TableExits::Retry();
      game.WaitForNextTable();
    } else {
      game.Start();
    }
    app.WaitUntil([] { return SingleGame::Engine().state >= RoundState::ChangeCardWait; });
    app.Wait(3);
    EXPECT_EQ(SingleGame::OthersFacesShown() > 0, c.shown) << c.debugMode << c.fullOpen;
    EXPECT_EQ(app.CanTap("DEBUG ▼"), c.debugMode);
  }
}

TEST_F(HandEditor, TheUserSeatPlaysByItself) {
  HandDebugManager::SetUserRamdomPlay(true);
  game.Start();
  app.WaitUntil([] { return SingleGame::Director().IsRoundEnd(); }, 600);
  const std::vector<Command>& moves = SingleGame::Engine().board.reproductionData;
  EXPECT_TRUE(std::ranges::any_of(moves, [](const Command& move) {
    return move.playerId == TableMode::PlayerId() && move.IsPlay();
  }));
}

}  // namespace
}  // namespace diraraz
