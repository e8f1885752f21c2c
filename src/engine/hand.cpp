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

std::optional<std::vector<int>> GetCard(Hand hand, int count, bool containJoker, bool reverse) {
  auto groups = GetSuitDivide(containJoker ? hand : hand.NormalCards());
  if (reverse) std::reverse(groups.begin(), groups.end());

  std::vector<int> cards;
  for (const Hand group : groups) {
    if (group.empty()) continue;
    for (const int id : group) cards.push_back(id);
    if (std::ssize(cards) >= count) return cards;
  }
  return std::nullopt;
}

}  // namespace CardUtil
}  // namespace diraraz
