/*
 * Checks the debugger that holds computer seats until a developer picks their moves, and the
 * feeder that plays queued moves into a resumed round. Seats hand over their offers together with
 * a callback; a press on the select button passes the selected move to the callbacks, and one that
 * returns true has been served. Some tests let real seats wait, others register callbacks of their
 * own. The FeedAll tests cut the last moves off a recorded round, put them in the shared queue and
 * compare the table with the full record.
 */
#include <gmock/gmock.h>

#include "base/string_format.h"
#include "debug/diraraz_debug_manager.h"
#include "foundation/settings/setting_manager.h"
#include "platform/scene/clock.h"
#include "shell/start_game.h"
#include "support/rounds.h"
#include "support/single_game.h"
#include "table/director/reserve_command_manager.h"
#include "table/seats/player_controller_base.h"

namespace diraraz {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The user leads; nobody can follow the ace.
const Hands kHands = {"♠4 ♠K ♠A", "♣5 ♣6 ♦9", "♥7 ♥9 ♦Q"};

// The switches are set before StartGame, so the first table is already built under them.
DriverOptions Switched(bool debuggerOn) {
  return {.boot = [debuggerOn] {
    DirarazDebugManager::SetDebugMode(true);
    CommandDebugManager::SetActive(debuggerOn);
    StartGame();
  }};
}

// The instance exists only while a table stands with debug mode on, so call this after the table
// has been built.
CommandDebugManager& Debugger() { return DirarazDebugManager::Instance()->CommandDebug(); }

Command Move(int playerId, std::string_view cards) {
  return {.playerId = playerId, .data = Cards(cards), .type = {CommandType::One}};
}

// Finds the entry by its printed text, so the move must equal one of the current offers in all
// that ToString writes.
void Choose(Driver& app, const Command& move) {
  app.TapNamed("dropdown");
  app.Tap(move.ToString());
}

TEST(CommandDebugger, AComputerSeatWaitsUntilTheDeveloperPicksOneOfItsMoves) {
  SingleGame game{Switched(true)};
  Driver& app = game.app;
  game.Resume(MakeRecord(kHands));
  game.Play("♠4");
  app.WaitUntil([] { return Debugger().WaitingSeats() == 1; });
  // The debugger shows exactly the seat's own candidates, neither filtered nor reordered.
  EXPECT_EQ(Debugger().Commands(), game.Director().Seat(1).CommandCandidate());

  // Far longer than any computer thinks.
  const int turn = game.Engine().Turn();
  app.Wait(15);
  EXPECT_EQ(game.Engine().Turn(), turn);
  EXPECT_TRUE(app.Sees("Add:0"));
  app.Screenshot("table_command_debug");

  // A copy, because serving the seat removes its offers from the list. The last offer is used so
  // that the preselected top entry cannot pass the test by accident.
  const Command picked = Debugger().Commands().back();
  app.TapNamed("dropdown");
  app.Screenshot("table_command_debug_offers");
  app.Tap(picked.ToString());
  app.Tap("選択");
  app.WaitUntil([&] { return game.Engine().Turn() > turn; });
  // Seat 2 is held by the debugger as well, so no further move can follow the picked one in the
  // record.
  EXPECT_EQ(game.Engine().board.reproductionData.back(), picked);
  EXPECT_TRUE(std::ranges::none_of(Debugger().Commands(),
                                   [](const Command& offered) { return offered.playerId == 1; }));
}

TEST(CommandDebugger, APickServesEachWaitingSeatWhoseMoveIsSelected) {
  SingleGame game{Switched(true)};
  Driver& app = game.app;
  game.Resume(MakeRecord(kHands));
  // While the user is to move, no computer seat registers offers, and the list holds only what the
  // test adds.
  game.WaitForTurn();

  std::vector<std::string> taken;
  const auto seat = [&taken](int playerId) {
    return [&taken, playerId](const Command& move) {
      if (move.playerId != playerId) return false;
      taken.push_back(Describe(move));
      return true;
    };
  };

  // A move of another seat leaves the first one waiting, and the selection goes back to the top.
  Debugger().AddCommand({Move(1, "♣5"), Move(1, "♣6")}, seat(1));
  Debugger().AddCommand({Move(2, "♥7")}, seat(2));
  Choose(app, Move(2, "♥7"));
  app.Tap("選択");
  EXPECT_THAT(taken, ElementsAre("H7"));
  EXPECT_EQ(Debugger().WaitingSeats(), 1);
  EXPECT_THAT(Debugger().Commands(), ElementsAre(Move(1, "♣5"), Move(1, "♣6")));
  EXPECT_TRUE(app.Sees(Move(1, "♣5").ToString()));

  // Each seat that takes its move clears its offers, and the next seat's move comes to the top.
  Debugger().AddCommand({Move(2, "♥9")}, seat(2));
  Debugger().AddCommand({Move(3, "♦Q")}, seat(3));
  // One press serves all three. ♣5 is on top and goes to seat 1, whose offers ♣5 and ♣6 vanish; ♥9
  // moves up and goes to seat 2, then ♦Q to seat 3, written as D12.
  app.Tap("選択");
  EXPECT_THAT(taken, ElementsAre("H7", "C5", "H9", "D12"));
  EXPECT_EQ(Debugger().WaitingSeats(), 0);
  EXPECT_THAT(Debugger().Commands(), IsEmpty());
}

TEST(CommandDebugger, ItsAutomaticChoiceAnswersAtOnceAndKeepsTheOffers) {
  SingleGame game{Switched(true)};
  game.Resume(MakeRecord(kHands));
  game.WaitForTurn();
  Debugger().SetAutoSelect(true);

  std::vector<Command> answers;
  const std::vector<Command> offer = {Move(1, "♣5"), Move(1, "♣6")};
  for (int k = 0; k < 2; ++k) {
    Debugger().AddCommand(offer, [&answers](const Command& move) {
      answers.push_back(move);
      return true;
    });
  }
  ASSERT_EQ(answers.size(), 2);
  for (const Command& answer : answers) EXPECT_THAT(offer, testing::Contains(answer));
  // Two rounds of two offers each: answered offers stay listed in this mode, 2 × 2 = 4.
  EXPECT_EQ(Debugger().Commands().size(), 4);
  EXPECT_EQ(Debugger().WaitingSeats(), 0);

  // An empty offer is no offer.
  Debugger().AddCommand({}, [](const Command&) -> bool { throw std::logic_error("answered"); });
  EXPECT_EQ(Debugger().Commands().size(), 4);
}

// The developer may be about to feed the user's move.
TEST(CommandDebugger, TheUserDoesNotPassByItselfWhileItIsActive) {
  SingleGame game{Switched(true)};
  Driver& app = game.app;
  SettingManager::SetKey(SettingType::AutoPass, 1);
  game.Resume(MakeRecord({"♠4 ♠5", "♠2 ♣5", "♥7 ♥9"}));
  game.Play("♠4");
  // Picks the offer of a seat by its cards; an empty hand stands for a pass. Waiting for a list
  // that is not empty is enough, since the offers of the seat served before are gone by then.
  const auto pick = [&](int playerId, const Hand& cards) {
    app.WaitUntil([&] { return !Debugger().Commands().empty(); });
    const std::vector<Command>& offered = Debugger().Commands();
    const auto move = std::ranges::find_if(offered, [&](const Command& each) {
      return each.playerId == playerId && each.Cards() == cards;
    });
    ASSERT_NE(move, offered.end());
    Choose(app, *move);
    app.Tap("選択");
  };
  pick(1, Hand::From(Cards("♠2")));
  pick(2, Hand());

  // Seat 1 has played ♠2, which the user's remaining ♠5 cannot beat. Passing is the only move, the
  // very case in which the automatic pass would act.
  game.WaitForTurn();
  const int turn = game.Engine().Turn();
  app.Wait(2);
  EXPECT_EQ(game.Engine().Turn(), turn);
  EXPECT_TRUE(app.CanTap("パス"));
}

TEST(CommandDebugger, WithTheSwitchOffItsFlagChangesNothing) {
  SingleGame game{{.boot = [] {
    DirarazDebugManager::SetDebugMode(false);
    CommandDebugManager::SetActive(true);
    StartGame();
  }}};
  game.Resume(MakeRecord(kHands));
  EXPECT_FALSE(CommandDebugManager::IsActive());
  EXPECT_FALSE(CommandDebugManager::Current());
  // The round can only finish if no computer seat waits for a pick.
  game.PlayRound();
  EXPECT_FALSE(game.app.Sees("選択"));
}

// A report of a round in play, replayed three moves short: those three wait in the queue.
class FeedAll : public testing::Test {
 protected:
  FeedAll() {
    game.Start();
    game.PlayUntil([] { return SingleGame::Engine().Turn() > kReportedTurn; });
    reported = StringFormat::Deserialize<KyokuInit>(
                   DirarazDebugManager::Instance()->GetReproductionString())
                   .value();
    KyokuInit shortened = reported;
    std::vector<Command>& moves = shortened.reproductionData;
    std::deque<Command>& queue = ReserveCommandManager::ReserveCommandList();
    // The tail must be copied before the resize below destroys it. Taking it from the end also
    // requires at least kHeldBack recorded moves.
    queue.assign(moves.end() - kHeldBack, moves.end());
    moves.resize(moves.size() - kHeldBack);

    // The first table ran without the debugger so that computers could play freely. The switch
    // takes effect with the table built after the title.
    CommandDebugManager::SetActive(true);
    game.app.TapAndSettle("DEBUG ▼");
    game.app.Tap("タイトル");
    game.app.WaitForScene("Title");
    game.Resume(shortened);
    game.app.WaitUntil([] { return Debugger().AddActive(); });
  }

  static constexpr int kReportedTurn = 6;
  static constexpr int kHeldBack = 3;
  SingleGame game{Switched(false)};
  KyokuInit reported;
};

TEST_F(FeedAll, TheTableStandsThreeMovesEarlierAndFeedingAllReachesTheReportedPosition) {
  Driver& app = game.app;
  // A reference to the live record, so its size follows the moves as they are fed.
  const std::vector<Command>& played = game.Engine().board.reproductionData;
  EXPECT_EQ(played.size() + kHeldBack, reported.reproductionData.size());
  app.WaitFor("Add:3");
  app.Screenshot("table_command_debug_queue");

  app.Tap("全て送る");
  EXPECT_TRUE(game.Director().IsSpeedUp());
  app.WaitUntil([&] { return played.size() == reported.reproductionData.size(); });
  EXPECT_EQ(played, reported.reproductionData);
  app.WaitFor("Add:0");
  // An independent replay of the whole report gives the hands that the fed table must have
  // reached.
  GM replayed(reported, Random(1));
  ASSERT_TRUE(replayed.Replay());
  for (const Player& player : replayed.Players()) {
    EXPECT_EQ(game.Engine().GetPlayer(player.playerId)->hand, player.hand);
  }

  // The feeder is held until the next press, which puts the speed back.
  EXPECT_TRUE(Debugger().HoldsFeeder());
  app.Tap("全て送る");
  EXPECT_FALSE(Debugger().HoldsFeeder());
  EXPECT_EQ(Time::Scale(), 1);
}

// A move that the engine refuses is dropped; the feeder goes on with the turns after it.
TEST_F(FeedAll, ARefusedMoveNeitherStopsTheFeederNorIsWaitedFor) {
  Driver& app = game.app;
  std::deque<Command>& queue = ReserveCommandManager::ReserveCommandList();
  const Command refused = {.playerId = 1, .turn = 0, .type = {CommandType::Pass}};
  // Put in front, so the feeder meets it before the three good moves. A pass for turn 0 does not
  // fit a round that is already further on.
  queue.push_front(refused);
  app.AllowError("AddReserveCommand error : " + refused.ToString());

  app.Tap("全て送る");
  app.WaitUntil([&] {
    return game.Engine().board.reproductionData.size() == reported.reproductionData.size();
  });
  EXPECT_THAT(queue, IsEmpty());
}

TEST_F(FeedAll, OneMoveAPressLeavesTheRestQueued) {
  Driver& app = game.app;
  const std::size_t before = game.Engine().board.reproductionData.size();
  // A copy, because the press takes the move out of the queue.
  const Command next = ReserveCommandManager::ReserveCommandList().front();
  app.Tap("1手送る");
  EXPECT_EQ(game.Engine().board.reproductionData.size(), before + 1);
  EXPECT_EQ(game.Engine().board.reproductionData.back(), next);
  app.WaitFor("Add:2");

  // Stopped at once, feeding leaves what it has not played.
  app.Tap("全て送る");
  app.Tap("全て送る");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(ReserveCommandManager::ReserveCommandList().empty());
}

}  // namespace
}  // namespace diraraz
