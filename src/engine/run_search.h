// Finds the runs in a hand (numbers in a row in one suit) and the emperors (four numbers in a row,
// no suit twice). A joker may fill any place, also one step beyond either end of the ranks.
//
// Both searches go from weak to strong, depth first, and at each place try the card before the
// jokers. The order of the finds is the order of the offer, and so decides what a joker stands for
// when the same cards can be read in two ways.
#pragma once

#include <vector>

#include "engine/command.h"
#include "engine/hand.h"

namespace diraraz {

struct Effect;

namespace GameUtil {

struct SearchStairsResult {
  // From the weakest place to the strongest.
  CardIds ids;
  // What each joker stands for: the card of its place or, beyond the ends, a card above all others.
  JokerTransform jokerTrans;

  bool operator==(const SearchStairsResult&) const = default;
};

// Appends the runs of `min` to `max` cards, suit by suit. `simulation` thins them out: a run starts
// only at a card that is held, and once one is found no joker is tried in place of its last card.
void SearchStairs(Hand hand, const Effect& effect, int min, int max, bool simulation,
                  std::vector<SearchStairsResult>& result);

inline constexpr int kEmperorLength = 4;

// Appends the emperors. One with a joker is found once for each suit that the joker may take.
void SearchEmperor(Hand hand, const Effect& effect, std::vector<SearchStairsResult>& result);

}  // namespace GameUtil
}  // namespace diraraz
