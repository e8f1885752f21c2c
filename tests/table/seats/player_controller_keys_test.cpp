/*
 * Plays the user's seat by keyboard: the arrows move the ring, Space taps the card under it,
 * Return plays or confirms, and P passes. Each test deals, waits for the user's turn and sends
 * keys, then reads the ring through Focused, the selection through hand and the finished moves
 * from bench.userMoves. The ring is state that lasts from turn to turn: it leaves with a played
 * card and is set anew when the user's turn comes.
 */
#include "platform/ui/keys.h"
#include "table/seats/seat_bench.h"

namespace diraraz {
namespace {

using enum RuleType;

class UserSeatKeys : public SeatTest {
 protected:
  // Goes by way of the card's id to the text that Focused returns, so that the two can be
  // compared.
  static std::string Named(std::string_view card) {
    return CardUtil::GetCardString(Cards(card).front());
  }

  // The card that has the ring.
  std::string Focused() const {
    // Both conditions count: the card holds the keyboard focus and also shows it. A focus that is
    // not drawn gives "", like no focus at all.
    for (const Card* card : user.Hand()) {
      if (ui::Keys::Focus() == card->View() && card->View().GetBool("keyFocus")) {
        return card->ToString();
      }
    }
    return "";
  }
};

TEST_F(UserSeatKeys, ArrowsWalkTheHandAndSpaceTapsTheFocusedCard) {
  Deal({.hands = {"♦3 ♠4 ♥4 ♣6 ♦9 JK", "♠3 ♣4 ♠5 ♥5 ♦6 ♣7", "♣3 ♦4 ♣5"}});
  WaitForUser();
  app.PressKeys("Left");
  EXPECT_EQ(Focused(), Named("♦3")) << "the first press shows the ring where it starts";
  app.PressKeys("Left");
  EXPECT_EQ(Focused(), Named("♦3")) << "it stops at the start";
  app.PressKeys("Right Right Right Right Right Right");
  EXPECT_EQ(Focused(), Named("JK")) << "it stops at the end";

  // Four steps back from the JK, the sixth card, lead to the second, ♠4.
  app.PressKeys("Left Left Left Left Space");
  EXPECT_EQ(hand.Selected(), Cards("♠4"));
  // With the ♠4 selected the ♦3 can no longer join it, so it is covered.
  app.PressKeys("Left Space");
  EXPECT_EQ(hand.Selected(), Hand{}) << "a covered card only clears the selection, as a tap does";
  app.PressKeys("Right Space Right Space");
  EXPECT_EQ(hand.Selected(), Cards("♠4 ♥4"));
  // From ♥4 back to ♠4, which is already selected.
  app.PressKeys("Left Space");
  EXPECT_EQ(hand.Selected(), Hand{}) << "a selected card clears all of it, as a tap does";

  app.PressKeys("Space Right Space");
  app.Wait(0.5);
  app.Screenshot("seats_key_focus");
  app.PressKeys("Return");
  EXPECT_EQ(LastPlayed(), Cards("♠4 ♥4"));
  EXPECT_EQ(Focused(), "") << "the played card has taken the ring with it";
  app.PressKeys("Left");
  EXPECT_EQ(Focused(), Named("♣6")) << "where the ring was";
}

TEST_F(UserSeatKeys, EachTurnTheRingStartsOnTheLeftmostPlayableCard) {
  Deal({.hands = {"♠4 ♠9 ♥9 ♠K", "♦3 ♠3 ♠5 ♥5"}});
  // Handed straight to the engine, so that the lead is a pair for certain and not whatever the
  // computer would choose.
  bench.gm->AddCommand({1, bench.gm->Turn(), {0, 3}, {CommandType::Pair}});
  WaitForUser();
  EXPECT_EQ(Focused(), Named("♠9")) << "only the nines answer a pair";
  app.PressKeys("Left");
  EXPECT_EQ(Focused(), Named("♠4")) << "the ring still walks over the covered cards";

  // Left on the last card, the ring comes back to the first playable one at the next turn, which
  // whatever the other player leads with is a nine.
  app.PressKeys("Right Right Right P");
  ASSERT_EQ(Focused(), Named("♠K"));
  ASSERT_EQ(bench.userMoves.size(), 1);
  ASSERT_TRUE(bench.userMoves[0].IsPass());
  WaitForUser();
  EXPECT_EQ(Focused(), Named("♠9"));
}

// A lead follows the user's own play, which has taken the ring with it; the ring stands again all
// the same, so that Space alone picks a card.
TEST_F(UserSeatKeys, TheRingStandsAtEveryTurnLeadsIncluded) {
  Deal({.hands = {"♦3 ♠4 ♥4 ♠9", "♠3 ♣4 ♠5"}});
  WaitForUser();
  EXPECT_EQ(Focused(), Named("♦3")) << "the round's first lead, before any key";
  app.PressKeys("Space Return");
  ASSERT_EQ(bench.userMoves.size(), 1);
  ASSERT_EQ(LastPlayed(), Cards("♦3"));
  // The test passes for the computer, so nobody beats the ♦3 and the lead returns to the user.
  ASSERT_TRUE(bench.gm->AddCommand({1, bench.gm->Turn(), {}, {CommandType::Pass}}));
  WaitForUser();
  ASSERT_EQ(bench.gm->LastPushPlayer(), nullptr) << "the user leads again";
  EXPECT_EQ(Focused(), Named("♠4"));
  app.PressKeys("Space");
  EXPECT_EQ(hand.Selected(), Cards("♠4"));
  app.PressKeys("Return");
  EXPECT_EQ(LastPlayed(), Cards("♠4"));
}

TEST_F(UserSeatKeys, PPassesOnlyWhenThePassButtonShows) {
  Deal({.hands = {"♠4 ♠9 ♥9 ♠K", "♦3 ♠3 ♠5 ♥5"}});
  bench.gm->AddCommand({1, bench.gm->Turn(), {0, 3}, {CommandType::Pair}});
  WaitForUser();
  // The ring starts on ♠9, so this taps ♥9; the nines are the only answer to the pair, and one tap
  // selects both.
  app.PressKeys("Right Space");
  ASSERT_EQ(hand.Selected(), Cards("♠9 ♥9"));
  app.PressKeys("P");
  EXPECT_TRUE(bench.userMoves.empty()) << "a selection hides the pass";
  // Space on a selected card clears the selection, and Return then has nothing to play.
  app.PressKeys("Space Return");
  EXPECT_TRUE(bench.userMoves.empty()) << "with nothing selected there is nothing to play";
  app.PressKeys("P");
  ASSERT_EQ(bench.userMoves.size(), 1);
  EXPECT_TRUE(bench.userMoves[0].IsPass());
}

TEST_F(UserSeatKeys, NoKeyReachesTheHandBehindTheRevolutionQuestion) {
  Deal({.hands = {"♦3 ♠5 ♣5 ♥5 ♦5", "♣3 ♥3"},
        .rules = {{RevolutionMaster, 1}, {PareRevolution, 1}, {RevolutionSelect, 1}}});
  TapCards("♠5 ♣5 ♥5 ♦5");
  // Return plays the four fives, but the rules make the seat ask first, so no move is made yet.
  app.PressKeys("Right Return");
  app.WaitUntil([&] { return app.CanTap("革命する"); });
  app.Settle();
  // Together these keys would move the ring, change the selection or pass if one of them got
  // through to the hand.
  app.PressKeys("Right Space Left Space P");
  EXPECT_EQ(Focused(), Named("♦3"));
  EXPECT_EQ(hand.Selected(), Cards("♠5 ♣5 ♥5 ♦5"));
  // Now Return answers the question itself, with a yes.
  app.PressKeys("Return");
  ASSERT_EQ(bench.userMoves.size(), 1);
  EXPECT_TRUE(bench.userMoves[0].IsRevolution());
}

}  // namespace
}  // namespace diraraz
