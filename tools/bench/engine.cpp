// Measures how many moves a second the rules engine makes on one thread. Whole games are played
// with uniformly random lawful moves; dealing and the draining of the output are included.
//
//   bench-engine          prints the best of several runs, with the default rules and with all,
//                         and the allocations that a move makes with the default rules
//   bench-engine ROUNDS   plays that many rounds once and prints the moves made, for a profiler;
//                         `scripts/bench` counts their instructions under callgrind
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/choices.h"
#include "games.h"

namespace {

// Every allocation of the program, counted by the global operator new below.
long allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace diraraz {
namespace {

constexpr int kRuns = 7;
constexpr int kRoundsPerRun = 5000;
constexpr int kCountedRounds = 500;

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

// Not inlined, so that a profiler can count this function alone.
[[gnu::noinline]] long PlayRounds(const RuleSet& rules, int rounds) {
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

double AllocationsPerMove(const RuleSet& rules) {
  const long before = allocations;
  const long moves = PlayRounds(rules, kCountedRounds);
  return static_cast<double>(allocations - before) / static_cast<double>(moves);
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
  fmt::print("engine.allocations_per_move {:.2f}\n", AllocationsPerMove(defaults));
}
