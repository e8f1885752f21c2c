// A set of cards, one bit for each id. It is walked in ascending order of id, so from the weakest
// card to the jokers.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/card.h"

namespace diraraz {

class Hand {
 public:
  class Iterator {
   public:
    using value_type = int;
    using difference_type = std::ptrdiff_t;

    constexpr Iterator() = default;
    explicit constexpr Iterator(std::uint64_t rest) : rest_(rest) {}
    constexpr int operator*() const { return std::countr_zero(rest_); }
    constexpr Iterator& operator++() {
      rest_ &= rest_ - 1;
      return *this;
    }
    constexpr Iterator operator++(int) {
      const Iterator before = *this;
      ++*this;
      return before;
    }
    constexpr bool operator==(const Iterator&) const = default;

   private:
    std::uint64_t rest_ = 0;
  };
  using value_type = int;
  using const_iterator = Iterator;

  constexpr Hand() = default;
  constexpr Hand(std::initializer_list<int> ids) : Hand(From(ids)) {}

  // The cards among `ids`. What is no card id, such as the wild symbol, is left out.
  template <class Range>
  static constexpr Hand From(const Range& ids) {
    Hand hand;
    for (const int id : ids) hand.Add(id);
    return hand;
  }

  static constexpr Hand FromBits(std::uint64_t bits) {
    Hand hand;
    hand.bits_ = bits & kAllBits;
    return hand;
  }

  // The ids 0 .. end - 1.
  static constexpr Hand Below(int end) {
    assert(end >= 0 && end <= kMaxCardNum);
    return FromBits((std::uint64_t{1} << end) - 1);
  }

  // The four cards of one strength; none for a strength outside 0 to 12.
  static constexpr Hand OfNumber(int number) {
    if (number < 0 || number >= kNumberNum) return {};
    return FromBits(std::uint64_t{0xF} << number * kSuitNum);
  }

  // The cards that show a face; the jokers for `kJokerFace`.
  static constexpr Hand OfFace(int face) {
    return face == kJokerFace ? FromBits(kJokerBits) : OfNumber(CardUtil::NumberOfFace(face));
  }

  static constexpr Hand OfSuit(Suit suit) {
    return FromBits(suit == Suit::Joker ? kJokerBits : kSpadeBits << static_cast<int>(suit));
  }

  constexpr std::uint64_t Bits() const { return bits_; }
  constexpr int size() const { return std::popcount(bits_); }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr bool HasSeveral() const { return (bits_ & (bits_ - 1)) != 0; }
  constexpr Iterator begin() const { return Iterator(bits_); }
  constexpr Iterator end() const { return Iterator(); }

  // The lowest and the highest id of a hand that is not empty.
  constexpr int front() const { return std::countr_zero(bits_); }
  constexpr int back() const { return static_cast<int>(std::bit_width(bits_)) - 1; }

  // Any integer may be asked for; only a card can be held.
  constexpr bool Contains(int id) const { return (bits_ & Bit(id)) != 0; }
  constexpr bool ContainsAll(Hand cards) const { return (cards - *this).empty(); }
  constexpr bool Intersects(Hand cards) const { return (bits_ & cards.bits_) != 0; }

  constexpr Hand Jokers() const { return FromBits(bits_ & kJokerBits); }
  constexpr Hand NormalCards() const { return FromBits(bits_ & ~kJokerBits); }
  std::vector<int> Ids() const;

  constexpr void Add(int id) { bits_ |= Bit(id); }
  constexpr void Remove(int id) { bits_ &= ~Bit(id); }

  // Union, intersection and difference.
  friend constexpr Hand operator|(Hand a, Hand b) { return a |= b; }
  friend constexpr Hand operator&(Hand a, Hand b) { return a &= b; }
  friend constexpr Hand operator-(Hand a, Hand b) { return a -= b; }
  constexpr Hand& operator|=(Hand cards) { return bits_ |= cards.bits_, *this; }
  constexpr Hand& operator&=(Hand cards) { return bits_ &= cards.bits_, *this; }
  constexpr Hand& operator-=(Hand cards) { return bits_ &= ~cards.bits_, *this; }
  constexpr bool operator==(const Hand&) const = default;

 private:
  static constexpr std::uint64_t kAllBits = (std::uint64_t{1} << kMaxCardNum) - 1;
  static constexpr std::uint64_t kJokerBits = kAllBits >> kFirstJoker << kFirstJoker;
  static constexpr std::uint64_t kSpadeBits = 0x1'1111'1111'1111;

  static constexpr std::uint64_t Bit(int id) {
    return id >= 0 && id < kMaxCardNum ? std::uint64_t{1} << id : 0;
  }

  std::uint64_t bits_ = 0;
};

namespace CardUtil {

// A hand split by strength: the 3s first, the 2s at index 12 and the jokers at index 13.
std::array<Hand, kNumberNum + 1> GetSuitDivide(Hand hand);

// Whole groups of one strength, from the weakest up or, with `reverse`, from the jokers down, until
// there are `count` cards or more. Nothing when the hand is too small.
// `count` is at most a few cards, since the groups must fit in one move.
std::optional<CardIds> GetCard(Hand hand, int count, bool containJoker, bool reverse);

}  // namespace CardUtil
}  // namespace diraraz
