/*
 * Derives suit lists and short log texts from card ids.
 */
#include "engine/card.h"

#include <fmt/core.h>

namespace diraraz::CardUtil {

// Jokers are left out, so the list never needs more than its four places.
SuitList GetSuits(const CardIds& ids) {
  SuitList suits;
  for (const int id : ids) {
    const Suit suit = GetSult(id);
    if (suit != Suit::Joker && !suits.Contains(suit)) suits.push_back(suit);
  }
  return suits;
}

SuitList CommonSuits(const SuitList& suits, const SuitList& others) {
  SuitList common;
  for (const Suit suit : suits) {
    if (others.Contains(suit)) common.push_back(suit);
  }
  return common;
}

std::string_view GetSuitMark(Suit suit) {
  static constexpr std::string_view kSuitMarkAlphabet[] = {"S", "C", "H", "D", "J"};
  return kSuitMarkAlphabet[static_cast<int>(suit)];
}

std::string GetCardString(int id) {
  // Has to come before the joker test: `IsJoker` is true for -99 as well, which would then read
  // "J".
  if (id == kWildSymbol) return "*";
  const std::string_view mark = GetSuitMark(GetSult(id));
  return GameUtil::IsJoker(id) ? std::string(mark) : fmt::format("{}{}", mark, GetNum(id));
}

}  // namespace diraraz::CardUtil
