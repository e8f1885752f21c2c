// Leaving a single game in its middle, and coming back to it.
#include <gmock/gmock.h>

#include "engine/notation.h"
#include "foundation/save/save_data.h"
#include "session/record_content.h"
#include "support/single_game.h"
#include "support/title.h"
#include "table/seats/player_controller.h"

namespace diraraz {
namespace {

// After the restart the table can only come from the save, so whatever a test compares afterwards
// has survived being written and read.
void RestartAndResume(SingleGame& game) {
  game.app.Restart();
  ReachQuietTitle(game.app);
  game.Resume();
  game.WaitForTurn();
}

int RoundsCounted() { return RecordContent::Single().GetKey(RecordType::TotalRoundNum); }

TEST(SuspendedGame, QuittingUnderARevolutionAndABindResumesToTheSameTable) {
  TestRound start(MakeRecord(
      {"♠K ♣K ♥K ♦K ♠10 ♠5 ♥4 ♦6 ♣7 ♦9 ♥Q ♣A ♦2", "♠9 ♣3 ♣4 ♥6 ♥7 ♦10 ♣Q ♥A ♠2 ♣8 ♦J ♥5 ♣9",
       "♠7 ♥3 ♦4 ♣5 ♣6 ♥8 ♥9 ♣10 ♠J ♦Q ♠A ♣2 ♥J", "♠6 ♠3 ♠4 ♦5 ♦7 ♠8 ♦8 ♥10 ♣J ♠Q ♦A ♥2 JK"},
      {{RuleType::BoundMaster, 1},
       {RuleType::BoundSult, 1},
       {RuleType::BoundNumber, 0},
       {RuleType::BoundCount, 2},
       {RuleType::JokerCount, 1}}));
  // Four kings turn the order of the ranks round and three passes clear the way for ♠10. The lower
  // spades ♠9, ♠7 and ♠6 then beat one another in turn and bind the suit, and the lead comes back
  // to the user.
  start.Run("♠K ♣K ♥K ♦K, -, -, -, ♠10, ♠9, ♠7, ♠6");

  SingleGame game;
  // The round in start is never restarted, so it serves below as the measure for the resumed
  // table.
  game.Resume(start.CreateReproductionKyokuInit());
  game.WaitForTurn();
  RestartAndResume(game);

  EXPECT_TRUE(game.Engine().effect.isRevolution);
  EXPECT_EQ(game.Engine().effect.suitBound, Suit::Spade);
  EXPECT_EQ(game.Engine().board.ba, start.board.ba);
  EXPECT_EQ(game.Director().ControlPlayer().CommandCandidate(), start.receiver);
  // Resuming uses the save up: it is empty again while the user's turn is waiting.
  EXPECT_EQ(SaveData::ReproductionLocalData.Get(), "");
  game.app.Wait(1);
  game.app.Screenshot("table_revolution");
  // ♠5 is lawful only if both effects came back: it is lower than ♠6 and follows the bound suit.
  game.Play("♠5");
  game.PlayRound();
}

TEST(SuspendedGame, AChoiceOwedAfterAJokerPlayIsStillOwed) {
  SingleGame game;
  game.Resume(MakeRecord({"♠7 JK ♠4 ♣9 ♥K", "♣5 ♣6 ♥Q"},
                         {{RuleType::SevenSend, 2}, {RuleType::JokerEffect, 1}}));
  game.Play("♠7 JK");
  game.WaitForTurn();
  const std::vector<Command> owed = game.Engine().receiver;
  // The seven was played as a pair with the joker, so two cards are owed, and the candidate stands
  // for a free choice of two.
  ASSERT_EQ(owed.front().data, WildSymbols(2));

  RestartAndResume(game);
  EXPECT_EQ(game.Director().ControlPlayer().CommandCandidate(), owed);
  game.app.WaitFor("7渡し");
  game.User().PlayAnyMove();
  // The user had ♠4 ♣9 ♥K left. ♠4 and ♣9 went to the next player, whose hand grows from three
  // cards to five.
  EXPECT_EQ(game.Engine().GetPlayer(1)->hand, Hand::From(ParseCards("♣5 ♣6 ♥Q ♠4 ♣9")));
  game.PlayRound();
}

TEST(SuspendedGame, TheMenuKeepsAGameOrGivesItUp) {
  SingleGame game;
  game.Start();
  game.WaitForTurn();
  // Position and game id are noted before leaving, to tell the same game resumed from a new one
  // dealt.
  const KyokuInit position = game.Engine().CreateReproductionKyokuInit();
  const std::string gameId = SaveData::CPUGameID.Get();

  game.app.PressEscape();
  game.app.Wait(1);
  game.app.Screenshot("table_menu");
  game.app.Tap("中断する");
  game.app.SetFocus(false);
  game.app.SetFocus(true);  // During the fade, where it must not empty the save.
  ReachQuietTitle(game.app);
  game.app.Tap("シングル");
  game.app.Wait(1);
  game.app.Screenshot("resume_question");
  game.app.Tap("再開する");
  game.WaitForNextTable();
  EXPECT_EQ(game.Engine().CreateReproductionKyokuInit().player, position.player);
  EXPECT_EQ(game.Engine().board.reproductionData, position.reproductionData);
  EXPECT_EQ(SaveData::CPUGameID.Get(), gameId);

  game.Choose("ゲームをやめる");
  game.app.Wait(1);
  game.app.Screenshot("table_abandon");
  game.app.Tap("やめる");
  ReachQuietTitle(game.app);
  EXPECT_EQ(SaveData::ReproductionLocalData.Get(), "");

  // Giving up has emptied the save, so the noted position is put back to bring up the question
  // once more, this time to decline it.
  Suspend(position);
  game.app.Tap("シングル");
  game.app.Tap("再開しない");
  game.app.Tap("ゲームスタート");
  game.WaitForNextTable();
  // Declining has to deal new hands under a new id. Either one staying the same would mean that
  // the old game lived on.
  EXPECT_NE(game.Engine().CreateReproductionKyokuInit().player, position.player);
  EXPECT_NE(SaveData::CPUGameID.Get(), gameId);
}

TEST(SuspendedGame, ARoundThatHasEndedIsNeverCountedTwice) {
  SingleGame game;
  // Two rounds at most, and a user with a single card, keep the game short.
  game.Resume(
      MakeRecord({"♠K", "♣5 ♣6"}, {{RuleType::RoundMax, 2}, {RuleType::CardChengeMaster, 1}}));
  game.PlayRound();
  // The restart falls between the end of the round and the step to the next one, where a resumed
  // round could be counted again.
  game.app.Restart();
  ReachQuietTitle(game.app);
  game.Resume();
  game.app.Tap("次のラウンドへ");
  game.WaitForNextTable();
  EXPECT_EQ(RoundsCounted(), 1);

  // A window plays on without the focus, so the game can end after its save was written.
  game.app.SetFocus(false);
  EXPECT_EQ(SuspendedRound().round, 2);
  game.PlayRound();
  EXPECT_EQ(RoundsCounted(), 2);
  game.app.Restart();
  // The save written at the loss of focus still held round 2. Finishing the game has to clear it,
  // or the restart would offer a round that is already counted.
  EXPECT_EQ(SaveData::ReproductionLocalData.Get(), "");
}

TEST(SuspendedGame, ADamagedSaveGivesWayToANewGame) {
  SingleGame game;
  game.app.AllowError("A damaged round is dropped");
  // Set while the app is running, so the damaged text is what Resume() finds.
  SaveData::ReproductionLocalData.Set("AAAA");
  game.Resume();
  game.WaitForTurn();
  // Once only: the damaged round is dropped, not tried again, and play starts at the first round.
  EXPECT_EQ(game.app.TimesLogged("A damaged round is dropped"), 1);
  EXPECT_TRUE(game.app.Sees("Round 1/3"));
}

}  // namespace
}  // namespace diraraz
