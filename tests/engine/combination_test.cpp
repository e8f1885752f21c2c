/*
 * Collects every selection into a list and compares it whole, so both the choice of letters and
 * their order are fixed.
 */
#include "engine/combination.h"

#include <string>

#include <gmock/gmock.h>

namespace diraraz {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> AllComb(const std::string& items, int r) {
  std::vector<std::string> all;
  for (const std::string& chosen : CombinationEx::Comb(items, r)) all.push_back(chosen);
  return all;
}

TEST(EngineCombinationTest, GoesByPositionInLexicographicOrder) {
  EXPECT_THAT(AllComb("abcd", 2), ElementsAre("ab", "ac", "ad", "bc", "bd", "cd"));
  // Equal letters at different positions are different picks, so "ab" comes twice.
  EXPECT_THAT(AllComb("aab", 2), ElementsAre("aa", "ab", "ab"));
  EXPECT_THAT(AllComb("", 0), ElementsAre(""));
  // Asking for more letters than there are gives nothing, while asking for none gives one empty
  // selection.
  EXPECT_THAT(AllComb("ab", 3), IsEmpty());
  EXPECT_THAT(AllComb("ab", -1), IsEmpty());

  EXPECT_THAT(CombinationEx::Perm("abc"s, 2), ElementsAre("ab", "ac", "ba", "bc", "ca", "cb"));
  EXPECT_THAT(CombinationEx::Perm(""s), ElementsAre(""));
}

}  // namespace
}  // namespace diraraz
