// Single play with the desktop's keys alone, from the title on.
#include "platform/ui/keys.h"

#include <gtest/gtest.h>

#include "engine/notation.h"
#include "support/rounds.h"
#include "support/single_game.h"
#include "support/table_windows.h"
#include "table/seats/player_controller.h"

namespace diraraz {
namespace {

// Bounds the arrow presses for one card, so that a ring that never arrives ends in an error and
// not in an endless loop.
constexpr int kMostPresses = 60;
constexpr double kLongestWait = 300;

// Plays by key presses alone. The game's state is read just to choose the next key and to check
// what the keys did.
class KeyPlayer {
 public:
  explicit KeyPlayer(SingleGame& game) : game_(game), app_(game.app) {}

  // Tabs round the screen until the ring is on the control that shows `text`.
  void Reach(std::string_view text) {
    // Every poll presses Tab before it looks, so the condition itself moves the ring on. A ring
    // already on the control goes round once more.
    app_.WaitUntil([&] {
      app_.PressKeys("Tab");
      const ui::Node focus = ui::Keys::Focus();
      return focus && focus.GetText("text") == text;
    });
  }

  // Presses Enter once the main button that it should press has come.
  void Enter(std::string_view button) {
    app_.WaitUntil([&] { return app_.CanTap(button); });
    app_.Settle();
    app_.PressEnter();
  }

  void PlayRound() {
    const auto roundIsOver = [] { return SingleGame::Director().IsRoundEnd(); };
    while (true) {
      // The other seats play in between, hence the long limit. The end of the round is looked at
      // first, since no turn may be played after it.
      app_.WaitUntil([&] { return roundIsOver() || game_.User().IsAsked(); }, kLongestWait);
      if (roundIsOver()) return;
      PlayTurn();
    }
  }

  // The lawful move that names the most cards, picked and played as the pointer would pick it.
  void PlayTurn() {
    EXPECT_TRUE(RingOnHand()) << "turn " << SingleGame::Engine().Turn() << ", leading "
                              << (SingleGame::Engine().LastPushPlayer() == nullptr);
    const Command move = game_.User().AnyMove();
    // An empty move means that nothing can be played, and P passes. A pass is not counted in
    // `plays_`.
    if (move.data.empty()) return app_.PressKeys("P");
    for (int i = 0; i < move.data.size(); ++i) {
      // For a move of wild cards alone the ids are taken from the hand by position: the first from
      // card 0, the second from card 1.
      const int id = move.IsAllWild() ? Seat().Hand().at(i)->Id() : move.data[i];
      // Asked afresh for each card, as one that is already selected needs no press.
      if (game_.User().Selected().Contains(id)) continue;
      FocusOn(id);
      app_.PressKeys("Space");
    }
    app_.PressKeys("Return");
    // Checked on the engine's hand, so a play counts only when the cards have really left it.
    ASSERT_FALSE(SingleGame::Engine().GetPlayer(0)->hand.Intersects(move.Cards()))
        << move.ToString();
    ++plays_;
  }

  // Walks by the order of the hand: from the second card to the fifth takes three presses of
  // Right. A ring that is off the hand is sent Right as well. Hand and focus are read again before
  // each press, and the card has to be one of the hand.
  void FocusOn(int cardId) {
    for (int presses = 0; presses < kMostPresses; ++presses) {
      const CardList& hand = Seat().Hand();
      const auto target = std::ranges::find(hand, cardId, &Card::Id);
      const auto focus = std::ranges::find(hand, ui::Keys::Focus(), [](const Card* card) {
        return static_cast<const ui::Node&>(card->View());
      });
      if (focus == target) return;
      app_.PressKeys(focus == hand.end() || focus < target ? "Right" : "Left");
    }
    throw std::logic_error("The arrow keys never reached " + CardUtil::GetCardString(cardId));
  }

  // Each turn of the user's, leads included, the ring stands on a card before any key is pressed.
  static bool RingOnHand() {
    // Both are needed: the focus is on the card's view, and the card itself shows the ring.
    return std::ranges::any_of(Seat().Hand(), [](const Card* card) {
      return ui::Keys::Focus() == card->View() && card->View().GetBool("keyFocus");
    });
  }

  int Plays() const { return plays_; }

 private:
  static PlayerController& Seat() { return SingleGame::Director().ControlPlayer(); }

  SingleGame& game_;
  Driver& app_;
  int plays_ = 0;
};

class KeysJourney : public testing::TestWithParam<WindowSize> {};

TEST_P(KeysJourney, ARoundFromTheTitleToTheNextByKeysAlone) {
  SingleGame game({.window = GetParam()});
  KeyPlayer keys(game);
  keys.Reach("シングル");
  ScreenshotOnce(game.app, GetParam(), "title_key_focus");
  game.app.PressKeys("Space");
  keys.Enter("ゲームスタート");
  game.WaitForNextTable();

  game.WaitForTurn();
  game.app.PressKeys("Right Right");
  game.app.Wait(1);
  ScreenshotOnce(game.app, GetParam(), "table_key_focus");
  keys.PlayRound();
  // A round of nothing but passes would prove little about picking cards by key.
  EXPECT_GT(keys.Plays(), 0);

  keys.Enter("次のラウンドへ");
  game.WaitForNextTable();
  EXPECT_TRUE(game.app.Sees("Round 2/3"));
}

INSTANTIATE_TEST_SUITE_P(Windows, KeysJourney, BothLayouts(),
                         [](const auto& test) { return WindowName(test.param); });

TEST(KeysOnTheTable, TheRingShowsOnTheRevolutionTable) {
  SingleGame game;
  game.Resume(
      MakeRecord({"♦3 ♠5 ♣5 ♥5 ♦5 ♥9 ♣K", "♣3 ♥3 ♠4 ♦8 ♠Q ♥A"}, {{RuleType::RevolutionMaster, 1}}));
  KeyPlayer keys(game);
  game.WaitForTurn();
  keys.FocusOn(ParseCards("♠5").front());
  game.app.PressKeys("Space");
  const Hand fives = Hand::From(ParseCards("♠5 ♣5 ♥5 ♦5"));
  // The first five is picked before the loop, which presses Space just for those not yet selected.
  for (const int id : fives) {
    if (!game.User().Selected().Contains(id)) {
      keys.FocusOn(id);
      game.app.PressKeys("Space");
    }
  }
  game.app.PressKeys("Return");
  // The revolution is read once the play has gone through and the turn has come round again.
  game.WaitForTurn();
  ASSERT_TRUE(game.Engine().effect.isRevolution);
  game.app.PressKeys("Left");
  game.app.Wait(1);
  game.app.Screenshot("table_key_focus_revolution");
  keys.PlayRound();
}

}  // namespace
}  // namespace diraraz
