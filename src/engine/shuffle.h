// Shuffling and dealing. Besides a full shuffle, the rule `Shuffle` offers a lazy one that starts
// from the order in which the last round left the cards, and two that shuffle weak and strong
// cards apart, so that every hand gets its share of each.
#pragma once

#include <vector>

namespace diraraz {

class Random;
class RuleSet;
struct Board;

namespace Shuffle {

// The values of the rule `BlindCard`.
inline constexpr int kDealAll = 0;
inline constexpr int kDealEqually = 1;
inline constexpr int kDealThirteen = 2;

// The whole deck, in ascending order.
std::vector<int> CreateAllYama(const RuleSet& rules);

// One hand size for each seat, the larger first.
std::vector<int> GetStartHandCount(const RuleSet& rules);

// Deals every player a `hand` and a `startHand`, and returns the cards that are left over. The card
// that decides who leads is never among them.
std::vector<int> Generate(Board& board, Random& random);

}  // namespace Shuffle
}  // namespace diraraz
