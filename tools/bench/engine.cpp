// Measures how many moves a second the rules engine makes on one thread. Whole games are played
// with uniformly random lawful moves; dealing and the draining of the output are included.
//
//   bench-engine          prints the best of several runs, with the default rules and with all
//   bench-engine ROUNDS   plays that many rounds once and prints the moves made, for a profiler
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/choices.h"
#include "games.h"

namespace diraraz {
namespace {

constexpr int kRuns = 7;
constexpr int kRoundsPerRun = 5000;

// Plays to the end of the round and returns its last record's data.
std::shared_ptr<const RoundEndData> PlayRound(GM& gm, Random& random, long& moves) {
  gm.ChangeSeats();
  gm.CardChenge();
  while (!gm.roundEnd) {
    gm.output.clear();
    const Command& pick = random.Pick(gm.receiver);
    // During the exchange the offer still holds the choices of those who have answered.
    if (!gm.IsControl(pick.playerId)) continue;
    if (!gm.AddCommand(GameUtil::WildSymbolCheck(gm, pick))) {
      throw std::logic_error("an offered move was refused");
    }
    ++moves;
  }
  return gm.output.back().roundEndData;
}

long PlayRounds(const RuleSet& rules, int rounds) {
  const KyokuInit newGame = NewGame(rules);
  Random random(1);
  std::shared_ptr<const RoundEndData> last;
  long moves = 0;
  for (int round = 0; round < rounds; ++round) {
    GM gm(last && last->nextKyokuInit ? *last->nextKyokuInit : newGame, random.Fork());
    last = PlayRound(gm, random, moves);
  }
  return moves;
}

double MovesPerSecond(const RuleSet& rules) {
  double best = 0;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    const long moves = PlayRounds(rules, kRoundsPerRun);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    best = std::max(best, static_cast<double>(moves) / elapsed.count());
  }
  return best;
}

}  // namespace
}  // namespace diraraz

int main(int argc, char** argv) {
  using namespace diraraz;
  const RuleSet defaults = RuleSet::CreateDefaultRuleSet();
  if (argc > 1) {
    fmt::print("engine.moves {}\n", PlayRounds(defaults, std::atoi(argv[1])));
    return 0;
  }
  fmt::print("engine.moves_per_second {:.0f}\n", MovesPerSecond(defaults));
  fmt::print("engine.moves_per_second_all_rules {:.0f}\n", MovesPerSecond(AllRules()));
}
