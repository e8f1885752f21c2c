// Seeded rounds must give the records that they always gave: the offers in their order, the picks,
// the events, the logs and the round-end data. A change that only makes the engine faster leaves
// these hashes as they are; one that changes what the table or a stored replay sees does not.
#include <gtest/gtest.h>

#include "engine/random_game.h"
#include "engine/record_hash.h"

namespace diraraz {
namespace {

constexpr int kRoundsPerGame = 3;

KyokuInit DefaultGame() {
  KyokuInit game = {.ruleSet = RuleSet::CreateDefaultRuleSet()};
  for (int id = 0; id < kMaxPlayerCount; ++id) game.player.emplace_back(id, "P", id);
  return game;
}

// Plays each game's rounds with random moves and hashes every record, or in a simulation, which
// outputs nothing, every offer.
std::uint64_t HashOfGames(int games, bool defaultRules, bool simulation) {
  RecordHash hash;
  for (int seed = 0; seed < games; ++seed) {
    Random random(seed);
    std::optional<KyokuInit> record = defaultRules ? DefaultGame() : RandomGame(random);
    for (int round = 0; round < kRoundsPerGame && record; ++round) {
      GM gm(*record, random.Fork(), simulation);
      gm.ChangeSeats();
      gm.CardChenge();
      for (int moves = 0; moves < kMostMovesInARound && OffersAMove(gm); ++moves) {
        for (const OutPut& made : gm.output) hash.Add(made);
        gm.output.clear();
        if (simulation) hash.Add(gm.receiver);
        hash.Add(gm.AddCommand(RandomMove(gm, random)) ? 'y' : 'n');
      }
      for (const OutPut& made : gm.output) hash.Add(made);
      record = gm.CreateNextRoundKyokuInit();
    }
  }
  return hash.Value();
}

TEST(EngineGoldenRoundsTest, SeededRoundsGiveTheRecordsTheyAlwaysGave) {
  EXPECT_EQ(HashOfGames(300, false, false), 14439406969635619424u) << "under random rules";
  EXPECT_EQ(HashOfGames(100, true, false), 4788138148692533919u) << "under the default rules";
  EXPECT_EQ(HashOfGames(150, false, true), 2760040501896057375u) << "in simulations";
}

}  // namespace
}  // namespace diraraz
