/*
 * Turns a set of cards into a list of ids, a split by strength, or enough whole groups from one
 * end.
 */
#include "engine/hand.h"

#include <algorithm>

namespace diraraz {

std::vector<int> Hand::Ids() const {
  std::vector<int> ids;
  ids.reserve(size());
  for (const int id : *this) ids.push_back(id);
  return ids;
}

namespace CardUtil {

std::array<Hand, kNumberNum + 1> GetSuitDivide(Hand hand) {
  std::array<Hand, kNumberNum + 1> groups;
  for (int number = 0; number < kNumberNum; ++number) {
    groups[number] = hand & Hand::OfNumber(number);
  }
  groups.back() = hand.Jokers();
  return groups;
}

// Takes the group of the weakest or the strongest card left, one group at a time.
std::optional<CardIds> GetCard(Hand hand, int count, bool containJoker, bool reverse) {
  if (!containJoker) hand = hand.NormalCards();
  CardIds cards;
  while (!hand.empty()) {
    const int end = reverse ? hand.back() : hand.front();
    // `OfNumber` holds no joker, so without a group of their own the jokers would never leave
    // `hand` and the loop would not end.
    const Hand group =
        GameUtil::IsJoker(end) ? hand.Jokers() : hand & Hand::OfNumber(GameUtil::GetNumber(end));
    for (const int id : group) cards.push_back(id);
    // From two 3s and four 4s, a count of 3 takes all six.
    if (cards.size() >= count) return cards;
    hand -= group;
  }
  return std::nullopt;
}

}  // namespace CardUtil
}  // namespace diraraz
