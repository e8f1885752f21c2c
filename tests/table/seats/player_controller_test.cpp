/*
 * Exercises the user's seat by touch: selecting, dragging, passing, exchanging cards, and the
 * questions that some rules ask after a play. Each test deals fixed hands on the bench, taps or
 * drags as a user would, and checks which cards are uncovered, what is selected and which moves
 * reached the engine. Moves gather in bench.userMoves, and the bench can refuse some of them or
 * hold a new deal on offer. Several checks depend on time, since the seat passes or gives cards by
 * itself after a delay.
 */
#include "foundation/settings/setting_manager.h"
#include "table/seats/seat_bench.h"

namespace diraraz {
namespace {

using UserSeat = SeatTest;
using enum RuleType;

// A full hand for several tests. Its two best cards are ♠A and JK, which the exchanges rely on.
constexpr std::string_view kThirteen = "♦3 ♠4 ♥4 ♣6 ♠7 ♥7 ♦9 ♣10 ♥J ♠Q ♦K ♠A JK";

TEST_F(UserSeat, TapsBuildASelectionThatStaysLawful) {
  Deal({.hands = {kThirteen, "♠3 ♣4 ♠5 ♥5 ♦6 ♣7 ♠8 ♥8 ♣9 ♦10 ♣Q ♥K ♠2", "♣3 ♦4 ♣5 ♠6 ♦7 ♣8 ♠9",
                  "♥3 ♦5"}});
  // Short enough to catch the cards on their way to the hand; the next wait lets them land.
  app.Wait(0.1);
  app.Screenshot("seats_cards_in_flight");
  app.Wait(1);
  app.Screenshot("seats_user_leads");
  EXPECT_FALSE(app.CanTap("出す"));

  TapCards("♠4");
  // What stays uncovered can still join the selection: the other four, and the joker, which stands
  // in for one.
  EXPECT_EQ(Uncovered(), Cards("♠4 ♥4 JK"));
  TapCards("♦9");
  EXPECT_EQ(hand.Selected(), Hand{}) << "a covered card only clears the selection";
  // The third tap falls on a card that is already selected, and so drops both fours.
  TapCards("♠4 ♥4 ♠4");
  EXPECT_EQ(hand.Selected(), Hand{}) << "a selected card clears all of it";
  TapCards("♦9");
  app.Tap("選択解除");
  EXPECT_EQ(hand.Selected(), Hand{});

  TapCards("♠4 ♥4");
  app.Wait(0.5);
  app.Screenshot("seats_pair_selected");
  app.Tap("出す");
  EXPECT_EQ(LastPlayed(), Cards("♠4 ♥4"));
  app.Wait(0.2);
  app.Screenshot("seats_computer_thinks");
  // While the others play, every card of the user is covered.
  EXPECT_EQ(Uncovered(), Hand{});
  WaitForUser();
  app.Wait(0.5);
  app.Screenshot("seats_others_passed");
}

TEST_F(UserSeat, ACardOfTheOnlyFittingSetSelectsAllOfIt) {
  Deal({.hands = {"♠4 ♠9 ♥9 ♠K", "♦3 ♠3 ♠5 ♥5"}});
  bench.gm->AddCommand({1, bench.gm->Turn(), {0, 3}, {CommandType::Pair}});
  WaitForUser();
  EXPECT_EQ(Uncovered(), Cards("♠9 ♥9"));
  TapCards("♥9");
  // The pair on the table leaves the nines as the only answer, so tapping one brings in the other.
  EXPECT_EQ(hand.Selected(), Cards("♠9 ♥9"));
  EXPECT_FALSE(app.CanTap("パス"));
}

TEST_F(UserSeat, EachOfTwentySevenCardsCanBeTapped) {
  Deal({.hands = {"♦3 ♠3 ♠4 ♥4 ♣5 ♦5 ♣6 ♥6 ♠7 ♥7 ♣8 ♦8 ♠9 ♦9 ♣10 ♥10 ♥J ♣J ♠Q ♦Q ♦K ♣K ♠A ♥A ♣2 "
                  "♦2 JK",
                  "♣3 ♥3"}});
  app.Wait(1);
  app.Screenshot("seats_27_cards");
  // With 27 cards each shows only a narrow strip, and a tap must still reach its own card and not
  // a neighbour. The selection is cleared every time, because a tap on top of it would mean
  // something else.
  for (const Card* card : user.Hand()) {
    hand.TapCard(card->Id());
    EXPECT_EQ(hand.Selected(), Hand{card->Id()});
    app.Tap("選択解除");
  }
}

struct DragCase {
  // Becomes part of the test's name, so it may hold no spaces or dashes.
  const char* name;
  WindowSize window;
  float seatScale;  // As a layout may draw the hand larger.
};

class UserSeatDrag : public SeatTest, public testing::WithParamInterface<DragCase> {
 protected:
  // The window goes to the base class, because the app is already running when this body starts.
  UserSeatDrag() : SeatTest(GetParam().window) {}
};

// The gesture is measured on the canvas, so the same one plays in any window and at any seat size.
TEST_P(UserSeatDrag, ASlideSelectsAndADragPlaysOnlyFromHighEnough) {
  Deal({.hands = {"♦3 ♠5 ♣5 ♥5 ♠6 ♠K", "♣3 ♥3"}});
  user.View().SetScale(GetParam().seatScale);
  const Vec2 from = hand.IndexOf(Cards("♠5").front());
  // The slide passes over ♠6 and ♠K as well, but they cannot join the fives and are left out.
  app.Drag(from, hand.IndexOf(Cards("♠K").front()), 30);
  ASSERT_EQ(hand.Selected(), Cards("♠5 ♣5 ♥5"));

  // The first move goes far enough to lift the cards, and the second raises them by the given
  // amount. The release then decides whether they are played.
  const auto carry = [&](float rise) {
    app.Press(from);
    app.MoveTo(from + Vec2{0, 35});
    app.MoveTo(from + Vec2{0, 35 + rise});
    app.Wait(1);
    if (GetParam().seatScale == 1) app.Screenshot("seats_cards_lifted");
    app.Release();
  };
  // A selected card stands higher than the rest. After a drag that falls short the cards must
  // return to this place, still selected, and not to where they lay at first.
  const Vec2 raised = hand.IndexOf(Cards("♠5").front());
  carry(95);
  EXPECT_TRUE(bench.userMoves.empty());
  EXPECT_EQ(hand.IndexOf(Cards("♠5").front()), raised);
  // The limit lies between the two drags, which end 130 and 140 above the press.
  carry(105);
  ASSERT_EQ(bench.userMoves.size(), 1);
  EXPECT_EQ(LastPlayed(), Cards("♠5 ♣5 ♥5"));
}

// However many pixels a large window makes of it, a move short of the drag's distance on the canvas
// lifts nothing, and one past it lifts the selection.
TEST_P(UserSeatDrag, OnlyAMovePastTheDragsDistanceLiftsTheCards) {
  Deal({.hands = {"♦3 ♠5 ♣5 ♥5 ♠6 ♠K", "♣3 ♥3"}});
  user.View().SetScale(GetParam().seatScale);
  // The hand holds pointers, so one star follows the iterator and the other the pointer.
  const Card& three = **std::ranges::find(user.Hand(), Cards("♦3").front(), &Card::Id);
  // The node that holds the card while it lies in the hand. Lifting puts the card under another
  // one, so comparing nodes shows a lift without measuring positions.
  const ui::Node fan = three.Content();
  const Vec2 from = hand.IndexOf(three.Id());
  app.Press(from);
  app.MoveTo(from + Vec2{0, 25});
  EXPECT_EQ(three.Content(), fan);
  app.MoveTo(from + Vec2{0, 35});
  EXPECT_NE(three.Content(), fan);
  app.Release();
}

// The last case repeats the second with a larger seat, so a difference between those two comes
// from the seat's scale alone.
INSTANTIATE_TEST_SUITE_P(UserSeat, UserSeatDrag,
                         testing::Values(DragCase{"Portrait450x800", kPortraitWindow, 1},
                                         DragCase{"Landscape1280x720", kLandscapeWindow, 1},
                                         DragCase{"Landscape1920x1080", kWideWindow, 1},
                                         DragCase{"Landscape1280x720LargerSeat", kLandscapeWindow,
                                                  1.25F}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(UserSeat, ANameIsNeverMarkup) {
  Deal({.hands = {"♦3 ♠5", "♣3 ♥3"}, .userName = "<b>私</b>"});
  EXPECT_TRUE(app.Sees("<b>私</b>"));
}

TEST_F(UserSeat, ARefusedMoveLeavesTheTurnOpen) {
  Deal({.hands = {"♦3 ♠5", "♣3 ♥3"}});
  bench.movesToRefuse = 1;
  // The first play is refused and the second goes through. That needs the refusal to clear the
  // selection: if the ♠5 were still selected, the second tap would drop it and leave nothing to
  // play.
  for (int attempt = 0; attempt < 2; ++attempt) {
    TapCards("♠5");
    app.Tap("出す");
  }
  EXPECT_EQ(LastPlayed(), Cards("♠5"));
}

class NoMove : public SeatTest {
 protected:
  // The user holds two threes, which beat nothing the others can lead. It returns on the frame the
  // turn arrives, so the delays the tests check are counted from there.
  void BeBeaten() {
    SettingManager::SetKey(SettingType::AutoPass, 1);
    Deal({.hands = {"♠3 ♣3", "♦3 ♠2", "♥3 ♠4"}});
    app.WaitUntil([&] { return user.IsMyTurn(); });
  }
};

TEST_F(NoMove, PassesByItself) {
  BeBeaten();
  EXPECT_FALSE(app.CanTap("パス"));
  app.Wait(0.25);
  EXPECT_TRUE(bench.userMoves.empty());
  EXPECT_LT(user.View().Child("fan").Child("panel").Position().y, 0) << "the hand rises";
  // The pass is due between 0.25 and 0.35 seconds after the turn begins.
  app.Wait(0.1);
  ASSERT_EQ(bench.userMoves.size(), 1);
  EXPECT_TRUE(bench.userMoves[0].IsPass());
}

TEST_F(NoMove, WaitsForTheUserWhileANewDealIsOnOffer) {
  // Set before the deal, so that the offer already stands when the turn comes.
  bench.offersNewDeal = true;
  BeBeaten();
  app.Wait(2);
  EXPECT_TRUE(bench.userMoves.empty());
  app.TapNamed("passButton");
  EXPECT_EQ(bench.userMoves.size(), 1);
  // Making a move uses up the offer.
  EXPECT_FALSE(bench.offersNewDeal);
}

TEST_F(NoMove, DropsThePassWhenTheTurnIsTakenAway) {
  BeBeaten();
  // Comes before the pass is due, and the second that follows is well beyond that time.
  user.SetTurnEffect(false);
  app.Wait(1);
  EXPECT_TRUE(bench.userMoves.empty());
}

TEST_F(UserSeat, APassUnderTheRestrictionIsExplainedUntilTheFieldClears) {
  Deal({.hands = {"♠3 ♣A", "♠K ♥K ♠2", "♦3 ♠4 ♠6", "♥3 ♠5 ♠7"}});
  WaitForUser();
  app.TapNamed("passButton");
  app.Wait(0.28);
  app.Screenshot("seats_pass_restriction");
  EXPECT_TRUE(app.Sees("パスの制限の機能により"));
  user.ResetPassInfo();
  // Checked without a wait: the explanation goes at once.
  EXPECT_FALSE(app.Sees("パスの制限"));
}

TEST_F(UserSeat, TheRichChooseWhatToExchange) {
  Deal({.hands = {kThirteen, "♠3 ♣4 ♠2 ♥2", "♣3 ♦4 ♣5", "♥3 ♦5 ♥A"},
        .jobs = {Job::GreatMillionaire, Job::GreatPoor, Job::Millionaire, Job::Poor}});
  WaitForUser();
  TapCards("♦9");
  EXPECT_TRUE(app.Sees("1/2"));
  // One card of two is not enough for the button.
  EXPECT_FALSE(app.CanTap("交換"));
  TapCards("♦3");
  EXPECT_EQ(Uncovered(), Cards("♦3 ♦9"));
  app.Wait(0.5);
  app.Screenshot("seats_exchange");
  app.Tap("交換");
  EXPECT_EQ(LastPlayed(), Cards("♦3 ♦9"));
}

TEST_F(UserSeat, ThePoorGiveTheirBestCardsAfterTwoSeconds) {
  Deal({.hands = {kThirteen, "♠3 ♣4 ♠2 ♥2", "♣3 ♦4 ♣5", "♥3 ♦5 ♥A"},
        .jobs = {Job::GreatPoor, Job::GreatMillionaire, Job::Millionaire, Job::Poor}});
  // The tap changes nothing: the poor have no choice, and their best cards stay selected.
  TapCards("♦3");
  EXPECT_EQ(hand.Selected(), Cards("♠A JK"));
  app.Screenshot("seats_forced_exchange");
  EXPECT_TRUE(bench.userMoves.empty());
  app.Wait(2);
  // If no move has come, at() throws and the test fails, where [] would read past the end.
  EXPECT_EQ(bench.userMoves.at(0).Cards(), Cards("♠A JK"));
}

// jobs is listed by player, the user first; given is what the user must hand over.
struct PoorExchangeCase {
  const char* name;
  std::vector<Job> jobs;
  const char* given;
};

class PoorExchange : public SeatTest, public testing::WithParamInterface<PoorExchangeCase> {};

// While a new deal is on offer nothing goes by itself, yet the only exchange stands ready to give.
TEST_P(PoorExchange, WaitsForTheUserWhileANewDealIsOnOffer) {
  bench.offersNewDeal = true;
  Deal({.hands = {kThirteen, "♠3 ♣4 ♠2 ♥2", "♣3 ♦4 ♣5", "♥3 ♦5 ♥A"}, .jobs = GetParam().jobs});
  EXPECT_EQ(hand.Selected(), Cards(GetParam().given));
  // Longer than the two seconds after which the cards go by themselves when no new deal is
  // offered.
  app.Wait(3);
  EXPECT_TRUE(bench.userMoves.empty());
  app.Screenshot(std::string("seats_exchange_beside_new_deal_") + GetParam().name);
  app.Tap("交換");
  ASSERT_EQ(bench.userMoves.size(), 1);
  EXPECT_EQ(LastPlayed(), Cards(GetParam().given));
  EXPECT_FALSE(bench.offersNewDeal);
}

// The two ranks differ in number: GreatPoor gives its two best cards, Poor only the best.
INSTANTIATE_TEST_SUITE_P(UserSeat, PoorExchange,
                         testing::Values(PoorExchangeCase{"great_poor",
                                                          {Job::GreatPoor, Job::GreatMillionaire,
                                                           Job::Millionaire, Job::Poor},
                                                          "♠A JK"},
                                         PoorExchangeCase{"poor",
                                                          {Job::Poor, Job::GreatMillionaire,
                                                           Job::Millionaire, Job::GreatPoor},
                                                          "JK"}),
                         [](const auto& test) { return std::string(test.param.name); });

// One rule that asks for cards after a play: the pair that sets it off, the title of the question
// and the label of its button.
struct CardChoiceCase {
  const char* name;
  RuleType rule;
  const char* pair;
  const char* title;
  const char* verb;
};

class CardChoice : public SeatTest, public testing::WithParamInterface<CardChoiceCase> {
 protected:
  // The rule's value decides how free the choice is. With 2 there is no pass, and a pair calls for
  // exactly two cards; with 1 the user may pick up to two or pass.
  void PlayThePair(int ruleValue) {
    Deal({.hands = {"♦3 ♠4 ♠7 ♥7 ♠10 ♥10 ♠K", "♣3 ♥3"}, .rules = {{GetParam().rule, ruleValue}}});
    TapCards(GetParam().pair);
    app.Tap("出す");
    app.WaitFor(GetParam().title);
  }
};

TEST_P(CardChoice, IsMade) {
  PlayThePair(2);
  EXPECT_FALSE(app.CanTap("パス"));
  TapCards("♠K");
  // One card is too few when the choice is compulsory.
  EXPECT_FALSE(app.CanTap(GetParam().verb));
  TapCards("♠4");
  app.Wait(0.5);
  app.Screenshot(std::string("seats_choice_") + GetParam().name);
  app.Tap(GetParam().verb);
  EXPECT_EQ(LastPlayed(), Cards("♠4 ♠K"));
  app.Wait(0.2);
  EXPECT_FALSE(app.Sees(GetParam().title));
}

TEST_P(CardChoice, IsDeclined) {
  PlayThePair(1);
  EXPECT_TRUE(app.Sees("2枚まで"));
  EXPECT_TRUE(app.Sees("0/2"));
  app.Tap("パス");
  // The refusal is an answer without cards and not an ordinary pass, so the engine can tell which
  // question it belongs to.
  EXPECT_TRUE(Selection::AnswersChoice(bench.userMoves.back()));
  EXPECT_TRUE(bench.userMoves.back().data.empty());
}

INSTANTIATE_TEST_SUITE_P(
    UserSeat, CardChoice,
    testing::Values(CardChoiceCase{"seven", SevenSend, "♠7 ♥7", "7渡し", "渡す"},
                    CardChoiceCase{"ten", TenThrow, "♠10 ♥10", "10捨て", "捨てる"}),
    [](const auto& test) { return test.param.name; });

TEST_F(UserSeat, ABomberNamesNumbersOrDeclines) {
  Deal({.hands = {"♦3 ♠4 ♠Q ♣Q ♥Q ♠K", "♣3 ♥3"}, .rules = {{TwelveBomber, 1}}});
  TapCards("♠Q ♥Q");
  app.Tap("出す");
  // Two queens allow two numbers. Joker and 5 fill them, K finds no room, the second Joker takes
  // the first back, and 10 fills the free place, which leaves 5 and 10.
  for (const char* number : {"Joker", "５", "Ｋ", "Joker", "10"}) app.Tap(number);
  EXPECT_TRUE(app.Sees("2/2"));
  EXPECT_EQ(Uncovered(), Hand{});
  app.Screenshot("seats_bomber_select");

  // Holding this button hides the question to show the table; letting go brings it back with the
  // numbers kept.
  app.Press(app.Find("peek").CanvasPosition());
  app.Wait(0.5);
  EXPECT_FALSE(app.Sees("2/2"));
  app.Screenshot("seats_bomber_peek");
  app.Release();
  app.Tap("決定");
  EXPECT_EQ(bench.userMoves.back().data, (CardIds{5, 10}));

  WaitForUser();
  // A single queen allows one number, hence 0/1 below.
  TapCards("♣Q");
  app.Tap("出す");
  app.WaitFor("0/1");
  app.TapNamed("passButton");
  EXPECT_TRUE(bench.userMoves.back().Has(CommandType::TwelveBomberResult));
  EXPECT_TRUE(bench.userMoves.back().data.empty());
}

TEST_F(UserSeat, TheBombersNumbersAreAnnounced) {
  Deal({.hands = {kThirteen, "♣3 ♥3"}});
  bench.bomberResult.Open({.data = {kAce, 10, 3, kQueen, 2, kJokerFace}});
  app.Wait(0.5);
  app.Screenshot("seats_bomber_result");
  EXPECT_TRUE(app.Sees("Joker"));
  // Opened again over the first result: the old numbers must go, and an empty list reads as a
  // pass.
  bench.bomberResult.Open({});
  app.Screenshot("seats_bomber_declined");
  EXPECT_FALSE(app.Sees("Joker"));
  EXPECT_TRUE(app.Sees("パスしました"));
}

// The parameter is the answer to the question: true for a revolution.
class RevolutionChoice : public SeatTest, public testing::WithParamInterface<bool> {};

TEST_P(RevolutionChoice, DecidesWhichMoveIsPlayed) {
  Deal({.hands = {"♦3 ♠5 ♣5 ♥5 ♦5", "♣3 ♥3"},
        .rules = {{RevolutionMaster, 1}, {PareRevolution, 1}, {RevolutionSelect, 1}}});
  TapCards("♠5 ♣5 ♥5 ♦5");
  app.Tap("出す");
  app.Wait(0.5);
  app.Screenshot("seats_revolution_question");
  app.Tap(GetParam() ? "革命する" : "革命しない");
  // Both answers play the same four fives; only the effect on the game differs.
  EXPECT_EQ(bench.gm->effect.isRevolution, GetParam());
  EXPECT_EQ(LastPlayed(), Cards("♠5 ♣5 ♥5 ♦5"));
}

INSTANTIATE_TEST_SUITE_P(UserSeat, RevolutionChoice, testing::Bool());

TEST_F(UserSeat, DroppedCardsReturnWhenTheRevolutionQuestionIsLeftUnanswered) {
  Deal({.hands = {"♦3 ♠5 ♣5 ♥5 ♦5", "♣3 ♥3"},
        .rules = {{RevolutionMaster, 1}, {PareRevolution, 1}, {RevolutionSelect, 1}}});
  TapCards("♠5 ♣5 ♥5 ♦5");
  const int five = Cards("♠5").front();
  const Vec2 raised = hand.IndexOf(five);
  // High enough to play the cards, but the question holds the move back while they are already out
  // of the hand.
  app.Drag(raised, raised + Vec2{0, 300}, 40);
  app.WaitUntil([&] { return app.CanTap("革命する"); });
  DialogOpenClose::CloseFrontmost();  // As the back key does at a table.
  app.Wait(1);
  // Back in the raised place and playable again, so closing the question has kept the selection.
  EXPECT_EQ(hand.IndexOf(five), raised);
  EXPECT_TRUE(app.CanTap("出す"));
}

}  // namespace
}  // namespace diraraz
