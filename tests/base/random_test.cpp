/*
 * Shuffles three items 6000 times from a fixed seed; each of the 3! = 6 orders should come up
 * about 1000 times.
 */
#include "base/random.h"

#include <array>
#include <map>

#include <gtest/gtest.h>

namespace diraraz {
namespace {

TEST(Random, ShuffleReachesEveryOrderEvenly) {
  Random random(1);
  std::map<std::array<int, 3>, int> seen;
  for (int i = 0; i < 6000; ++i) {
    std::array items = {0, 1, 2};
    random.Shuffle(items);
    ++seen[items];
  }
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 100);
}

}  // namespace
}  // namespace diraraz
