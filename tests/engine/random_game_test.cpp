// Plays seeded random games and checks at every turn what must hold under any rules. For a long
// run, set DIRARAZ_RANDOM_ROUNDS, and DIRARAZ_RANDOM_SEED to the first game's seed.
#include "engine/random_game.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "base/record_codec.h"
#include "support/number_in.h"

namespace diraraz {
namespace {

// The rounds asked for are divided by this with the remainder dropped: 1200 rounds make 300 games,
// and fewer than 4 make none.
constexpr int kRoundsPerGame = 4;
// One turn in this many is saved and replayed.
constexpr int kReplayShare = 40;

// Checks the union and the count together, because neither is enough alone. A card in two places
// leaves the union whole but makes the count one too high, while a lost card leaves a gap in the
// union.
bool EveryCardIsInOnePlace(const GM& gm) {
  Hand seen = Hand::From(gm.board.blindCard) | Hand::From(gm.board.nagare);
  std::size_t count = gm.board.blindCard.size() + gm.board.nagare.size();
  for (const Command& play : gm.board.ba) {
    seen |= play.Cards();
    count += play.data.size();
  }
  for (const Player& player : gm.Players()) {
    seen |= player.hand;
    count += player.hand.size();
  }
  return seen == Hand::Below(gm.AllCardNum()) && std::cmp_equal(count, gm.AllCardNum());
}

bool LogsAnError(const GM& gm) {
  return std::any_of(gm.output.begin(), gm.output.end(),
                     [](const OutPut& record) { return record.log && record.log->isError; });
}

// Sends the save through its bytes and replays it with a generator of its own, so the record alone
// has to lead back to the live position.
void CheckReplay(const GM& live) {
  GM replayed(FromBytes<KyokuInit>(ToBytes(live.CreateReproductionKyokuInit())), Random(0));
  ASSERT_TRUE(replayed.Replay()) << *replayed.ReplayFault();
  replayed.ChangeSeats();
  replayed.CardChenge();

  ASSERT_EQ(replayed.state, live.state);
  ASSERT_EQ(replayed.Turn(), live.Turn());
  ASSERT_TRUE(replayed.Players() == live.Players());
  ASSERT_TRUE(replayed.effect == live.effect);
  ASSERT_TRUE(replayed.board.reproductionData == live.board.reproductionData);
  ASSERT_TRUE(replayed.board.ba == live.board.ba);
  ASSERT_EQ(replayed.board.nagare, live.board.nagare);
  // The replay of a finished round offers no moves and outputs nothing, so the checks below hold
  // only for a round still going on.
  if (live.roundEnd) return;
  ASSERT_TRUE(replayed.receiver == live.receiver);
  ASSERT_TRUE(std::any_of(replayed.output.begin(), replayed.output.end(),
                          [&](const OutPut& record) { return record.receiver == live.receiver; }));
}

// Takes each next job out of the list for this player count, so no job may be held more often than
// the list has it.
void CheckJobs(const GM& gm) {
  JobList left = Effect::GetRankJob(gm.PlayerCount());
  for (const Player& player : gm.Players()) {
    ASSERT_TRUE(player.nextJob && left.Remove(*player.nextJob)) << player.ToString();
  }
}

// Returns void because the ASSERT macros need it. They leave only this function, so callers wrap
// the call in ASSERT_NO_FATAL_FAILURE to stop as well.
void PlayRound(GM& gm, Random& random) {
  gm.ChangeSeats();
  gm.CardChenge();
  for (int moves = 0; !gm.roundEnd; ++moves) {
    ASSERT_LT(moves, kMostMovesInARound);
    ASSERT_TRUE(OffersAMove(gm)) << "turn " << gm.Turn();
    // Cleared before the move, so that LogsAnError sees only what this move put out.
    gm.output.clear();

    const Command move = RandomMove(gm, random);
    ASSERT_TRUE(gm.AddCommand(move)) << move.ToString();
    ASSERT_FALSE(LogsAnError(gm)) << move.ToString();
    ASSERT_TRUE(EveryCardIsInOnePlace(gm)) << move.ToString();
    // Drawn from the same generator as the moves, so one draw more or less here changes the game
    // that a seed leads to.
    if (random.Below(kReplayShare) == 0) {
      ASSERT_NO_FATAL_FAILURE(CheckReplay(gm)) << move.ToString();
    }
  }
  CheckJobs(gm);
}

TEST(EngineRandomGameTest, HoldsTheInvariantsAtEveryTurn) {
  const int games = NumberIn("DIRARAZ_RANDOM_ROUNDS", 1200) / kRoundsPerGame;
  const int firstSeed = NumberIn("DIRARAZ_RANDOM_SEED", 0);
  // Each game has its own generator, so the seed in a failure message repeats that game without
  // the ones before it.
  for (int seed = firstSeed; seed < firstSeed + games; ++seed) {
    Random random(seed);
    std::optional<KyokuInit> record = RandomGame(random);
    for (int round = 1; round <= kRoundsPerGame; ++round) {
      GM gm(*record, random.Fork());
      ASSERT_NO_FATAL_FAILURE(PlayRound(gm, random)) << "seed " << seed << ", round " << round;
      record = gm.CreateNextRoundKyokuInit();
      ASSERT_TRUE(record) << "seed " << seed;
    }
  }
}

// Whatever a flipped byte does to a save, the round is refused or can be played to its end.
TEST(EngineRandomGameTest, ADamagedSaveIsRefusedOrPlayable) {
  int refused = 0;
  int played = 0;
  for (int seed = 0; seed < 150; ++seed) {
    Random random(seed);
    GM live(RandomGame(random), random.Fork());
    PlayRandomly(live, random, random.Below(60));
    const std::string save = ToBytes(live.CreateReproductionKyokuInit());

    for (int trial = 0; trial < 20; ++trial) {
      std::string damaged = save;
      // The new byte lies between 0 and 31 and may equal the old one, in which case the save is
      // still whole and has to be playable.
      damaged[random.Below(std::ssize(save))] = static_cast<char>(random.Below(32));
      try {
        GM gm(FromBytes<KyokuInit>(damaged), random.Fork());
        // Thrown so that a refusal by the replay is counted in the same place as one by the
        // decoder or the constructor.
        if (!gm.Replay()) throw DamagedRecord(*gm.ReplayFault());
        if (!gm.roundEnd) {
          ASSERT_NO_FATAL_FAILURE(PlayRound(gm, random)) << "seed " << seed << ", trial " << trial;
        }
        ++played;
      } catch (const DecodeError&) {
        ++refused;
      }
    }
  }
  // Without these two checks the test would also pass if every save were refused, or none.
  EXPECT_GT(refused, 0);
  EXPECT_GT(played, 0);
}

}  // namespace
}  // namespace diraraz
