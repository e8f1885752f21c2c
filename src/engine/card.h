// A card is an integer, its id. The ids 0 to 51 run from the weakest card to the strongest: id / 4
// is the strength (0 for the 3s up to 12 for the 2s) and id % 4 the suit. The jokers are 52 and 53.
//
// Two words are easily confused: the *number* of a card is its strength, and its *face* (`GetNum`)
// is what is printed on it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/inline_list.h"

namespace diraraz {

inline constexpr int kSuitNum = 4;
inline constexpr int kNumberNum = 13;
inline constexpr int kAllNormalCardNum = kSuitNum * kNumberNum;
inline constexpr int kMaxJokerCount = 2;
inline constexpr int kMaxCardNum = kAllNormalCardNum + kMaxJokerCount;

inline constexpr int kSpadeThree = 0;
inline constexpr int kFirstJoker = kAllNormalCardNum;

// Stands in an offered move for a card that the player is still to name.
inline constexpr int kWildSymbol = -99;

// A joker in a run may stand one step below the 3s or above the 2s.
inline constexpr int kJokerTransIdMin = -kSuitNum;
inline constexpr int kJokerTransIdMax = kAllNormalCardNum + kSuitNum - 1;

// The faces that are not a plain figure.
inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;
inline constexpr int kAce = 1;
inline constexpr int kJokerFace = -1;

enum class Suit : std::uint8_t { Spade, Club, Heart, Diamond, Joker };

// Distinct suits, in the order they were met.
using SuitList = InlineList<Suit, kSuitNum>;

// The cards of one move. The longest is what a hand loses to a bomber that names six numbers.
// Adding more throws std::length_error, so keep a whole hand or a free selection in a `Hand`.
using CardIds = InlineList<int, 24, std::int8_t>;

// The cards of a choice of `count` that is still open.
constexpr CardIds WildSymbols(int count) {
  CardIds ids;
  while (ids.size() < count) ids.push_back(kWildSymbol);
  return ids;
}

namespace GameUtil {

// True for every id that is no normal card: jokers, the wild symbol and stand-ins beyond the ends.
constexpr bool IsJoker(int id) { return id < 0 || id >= kAllNormalCardNum; }

// The strength of an id. The division truncates, so -1 is as strong as a 3.
constexpr int GetNumber(int id) { return id / kSuitNum; }

// What a joker stands for when it is stronger than any card, in normal or in reversed order.
constexpr int JokerTransfomConvert(int jokerId, bool normalOrder) {
  return normalOrder ? jokerId : jokerId - (kFirstJoker + 1);
}

}  // namespace GameUtil

namespace CardUtil {

using diraraz::Suit;

constexpr Suit GetSult(int id) {
  return GameUtil::IsJoker(id) ? Suit::Joker : static_cast<Suit>(id % kSuitNum);
}

// The face: 3 to 13, then 1 for the ace and 2; `kJokerFace` for all that is no normal card.
constexpr int GetNum(int id) {
  if (GameUtil::IsJoker(id)) return kJokerFace;
  const int face = GameUtil::GetNumber(id) + 3;
  return face > kKing ? face - kNumberNum : face;
}

// The strength of the cards with a face from 1 to 13.
constexpr int NumberOfFace(int face) { return (face + kNumberNum - 3) % kNumberNum; }

// The id of a normal card.
constexpr int GetId(Suit suit, int face) {
  return NumberOfFace(face) * kSuitNum + static_cast<int>(suit);
}

constexpr int CountFace(const CardIds& ids, int face) {
  int count = 0;
  for (const int id : ids) count += GetNum(id) == face;
  return count;
}

constexpr int CountJokers(const CardIds& ids) {
  int count = 0;
  for (const int id : ids) count += GameUtil::IsJoker(id);
  return count;
}

// The suits of the normal cards among `ids`.
SuitList GetSuits(const CardIds& ids);

// Those of `suits` that are also among `others`.
SuitList CommonSuits(const SuitList& suits, const SuitList& others);

// "S", "C", "H", "D" or "J".
std::string_view GetSuitMark(Suit suit);

// A card as the log shows it: "S3", "D11", "J" for a joker and "*" for the wild symbol.
std::string GetCardString(int id);

}  // namespace CardUtil
}  // namespace diraraz
