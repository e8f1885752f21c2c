/*
 * Exercises a computer's seat: how long it takes over a move, and what it does when the search's
 * answer is missing, refused or of no use. The search works in the background and posts its answer
 * to the main thread; tests that need it lost let the search finish, drop the post and then let
 * time run. The last test passes made-up answers straight to PlayOf and ChoiceOf.
 */
#include <thread>

#include "platform/scene/clock.h"
#include "platform/scene/main_thread.h"
#include "table/seats/search_answer.h"
#include "table/seats/seat_bench.h"

namespace diraraz {
namespace {

class ComputerSeat : public SeatTest {
 protected:
  // To the seat, a search whose answer is lost is one that never ends.
  static void LoseTheAnswer() {
    while (Busy::Any()) std::this_thread::yield();
    // Must follow the wait above: an answer posted after the drop would still reach the seat.
    MainThread::DropPosted();
  }

  const PlayerControllerBase& computer = *bench.seats.All()[1];
};

TEST_F(ComputerSeat, ThinksForAMomentEvenWhenTheAnswerIsPlain) {
  Deal({.hands = {"♠A ♠2", "♦3 ♠4"}});
  const int turn = bench.gm->Turn();
  // The move is due between 0.25 and 0.35 seconds.
  app.Wait(0.25);
  EXPECT_EQ(bench.gm->Turn(), turn);
  app.Wait(0.1);
  EXPECT_EQ(bench.gm->Turn(), turn + 1);
}

TEST_F(ComputerSeat, NamesCardsForItsFallbackWhenAChoiceIsRefused) {
  Deal({.hands = {"♦3 ♠3", "♠7 ♠2 ♥2"}, .rules = {{RuleType::SevenSend, 2}}});
  hand.Play({.data = {0}});
  app.WaitUntil([&] { return computer.Hand().size() == 2; });
  // Makes sure that the seven has been played, so that the computer now owes the choice of a card
  // to send.
  ASSERT_FALSE(computer.FindCard(Cards("♠7").front()));

  app.AllowError("!AddCommand(cm)");
  // Set only now, so that the refusal meets that choice and not the play of the seven. The error
  // is logged once, and the fallback still gets a card out of the hand.
  bench.movesToRefuse = 1;
  WaitForUser();
  EXPECT_EQ(app.TimesLogged("!AddCommand(cm)"), 1);
  EXPECT_EQ(computer.Hand().size(), 1);
}

TEST_F(ComputerSeat, PlaysAtRandomAfterSevenSecondsOfGameTimeWithoutAnAnswer) {
  app.AllowError("re == null");
  Deal({.hands = {"♠A ♠2", "♦3 ♠4"}});
  LoseTheAnswer();
  // Wait counts unscaled seconds: 3.4 of them make 6.8 of game time, just short of seven, and 3.6
  // make 7.2.
  Time::SetScale(2);
  app.Wait(3.4);
  EXPECT_EQ(computer.Hand().size(), 2);
  app.Wait(0.2);
  EXPECT_EQ(computer.Hand().size(), 1);
  EXPECT_EQ(app.TimesLogged("re == null"), 1);
}

TEST_F(ComputerSeat, GivesItsWeakestCardWhenAChoiceGetsNoAnswer) {
  app.AllowError("uniqueResult == null");
  Deal({.hands = {"♦3 ♠5 ♥9 ♥K", "♠4 ♥6 ♠K ♠2"}, .jobs = {Job::GreatPoor, Job::GreatMillionaire}});
  LoseTheAnswer();
  app.WaitUntil([&] { return bench.gm->state == GM::State::Game; });
  EXPECT_EQ(app.TimesLogged("uniqueResult == null"), 1);
  // The user has given ♥K and received ♠4, the lowest card the computer held.
  EXPECT_EQ(bench.gm->GetPlayer(0)->hand, Cards("♦3 ♠4 ♠5 ♥9"));
}

template <class Answer>
Pending<Answer> Answered(Answer answer) {
  // Already resolved when it is handed over, so the readers find the answer at once and need
  // neither a thread nor the clock.
  const Pending<Answer> slot;
  slot.Resolve(std::move(answer));
  return slot;
}

TEST_F(ComputerSeat, TakesOnlyAnAnswerThatIsOfUse) {
  const Command offered{.data = {0}};
  const Command other{.data = {1}};
  const auto play = [&](AIResult result) {
    return PlayOf(Answered(std::move(result)), AIParameterTable::GetPamameter(2), {&offered, 1});
  };
  for (const char* line : {"broken", "not contain", "command == null"}) app.AllowError(line);

  EXPECT_EQ(play({.commands = {offered}, .result = {0}}), offered);
  // An error outweighs a command that would have been good.
  EXPECT_FALSE(play({.error = "broken", .commands = {offered}, .result = {0}}));
  EXPECT_FALSE(play({.commands = {other}, .result = {0}}));
  EXPECT_FALSE(play({}));
  // Logged for the command that was not on offer and for the empty answer.
  EXPECT_EQ(app.TimesLogged("not contain"), 2);

  // Unlike a play, a choice that comes with an error is still taken; the error is only logged.
  EXPECT_EQ(ChoiceOf(Answered(UniqueResult{.command = other, .error = "broken"})), other);
  EXPECT_FALSE(ChoiceOf(Answered(UniqueResult{})));
  EXPECT_EQ(app.TimesLogged("broken"), 2);
}

}  // namespace
}  // namespace diraraz
