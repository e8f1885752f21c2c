// Random input all over the app. The usual run is short; for a long one, or to replay a failure:
//
//   DIRARAZ_MONKEY_SEED=7 DIRARAZ_MONKEY_ACTIONS=100000 build/asan/app-tests
//   --gtest_filter='Monkey*'
//
// A long run is a row of monkeys with rising seeds, so that any of them replays by itself.
#include "journeys/monkey.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/number_in.h"

namespace diraraz {
namespace {

// This seed sits down to an ordinary game, where many others spend so short a run in the lessons.
constexpr int kUsualSeed = 1;
constexpr int kUsualActions = 1000;
constexpr int kActionsPerMonkey = 5000;

// The seed is printed first, since a crash leaves no chance to.
int RunMonkey(int seed, int actions, Monkey::Tally& tally) {
  const std::string replay =
      fmt::format("DIRARAZ_MONKEY_SEED={} DIRARAZ_MONKEY_ACTIONS={}", seed, actions);
  fmt::print(stderr, "{}\n", replay);
  SCOPED_TRACE(replay);

  Monkey monkey(seed, tally);
  try {
    while (monkey.Actions() < actions && !monkey.HasLostAccount()) monkey.Act();
    monkey.GoHome();
  } catch (const std::exception& error) {
    ADD_FAILURE() << "After " << monkey.Actions() << " actions: " << error.what();
  }
  return monkey.Actions();
}

TEST(MonkeyTest, BreaksNothingAndFindsTheWayBackToTheTitle) {
  const int wanted = NumberIn("DIRARAZ_MONKEY_ACTIONS", kUsualActions);
  Monkey::Tally tally;
  for (int seed = NumberIn("DIRARAZ_MONKEY_SEED", kUsualSeed), done = 0; done < wanted; ++seed) {
    done += RunMonkey(seed, std::min(wanted - done, kActionsPerMonkey), tally);
    if (HasFailure()) return;
    fmt::print(stderr, "{} actions have run clean\n", done);
  }
  for (const auto& [what, count] : tally) fmt::print("{:7} {}\n", count, what);
}

}  // namespace
}  // namespace diraraz
