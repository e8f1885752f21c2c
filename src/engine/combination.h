// Combinations and arrangements of a list, taken by position and given in lexicographic order of
// position. The order of the lawful moves, on which peers and replays rely, follows from it.
//
// `Items` is any list with `size`, `[]` and `push_back`, and is also the type of each result.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/card.h"

namespace diraraz::CombinationEx {

// Makes each combination only when it is read, so a caller that stops early pays for no more.
// Holds at most a deck's worth of items.
template <class Items>
class Combinations {
 public:
  struct End {};

  class Iterator {
   public:
    Iterator(const Items& items, int r)
        : items_(&items),
          count_(static_cast<int>(items.size())),
          r_(r),
          done_(r < 0 || r > count_) {
      assert(count_ <= kMaxCardNum);
      if (!done_) Line(0, 0);
    }

    Items operator*() const {
      Items chosen;
      for (int i = 0; i < r_; ++i) chosen.push_back((*items_)[positions_[i]]);
      return chosen;
    }

    // Moves on the last position that still has room, and lines the later ones up behind it.
    Iterator& operator++() {
      int i = r_ - 1;
      while (i >= 0 && positions_[i] == count_ - r_ + i) --i;
      done_ = i < 0;
      if (!done_) Line(i, positions_[i] + 1);
      return *this;
    }

    bool operator==(End) const { return done_; }

   private:
    void Line(int from, int position) {
      for (int i = from; i < r_; ++i) positions_[i] = static_cast<std::uint8_t>(position++);
    }

    const Items* items_;
    int count_;
    int r_;
    bool done_;
    std::uint8_t positions_[kMaxCardNum] = {};
  };

  Combinations(Items items, int r) : items_(std::move(items)), r_(r) {}
  Iterator begin() const { return Iterator(items_, r_); }
  End end() const { return {}; }

 private:
  Items items_;
  int r_;
};

// Every choice of `r` of the items: one empty choice for 0, and none when there are too few.
template <class Items>
Combinations<Items> Comb(Items items, int r) {
  return {std::move(items), r};
}

template <class Items>
Items Before(const Items& items, typename Items::value_type first) {
  Items joined = {std::move(first)};
  for (const auto& item : items) joined.push_back(item);
  return joined;
}

// Every arrangement of `k` of the items.
template <class Items>
std::vector<Items> Perm(const Items& items, int k) {
  if (k == 0) return {Items()};
  std::vector<Items> arrangements;
  const int count = static_cast<int>(items.size());
  if (k < 0 || k > count) return arrangements;

  for (int first = 0; first < count; ++first) {
    Items others;
    for (int i = 0; i < count; ++i) {
      if (i != first) others.push_back(items[i]);
    }
    for (const Items& rest : Perm(others, k - 1)) {
      arrangements.push_back(Before(rest, items[first]));
    }
  }
  return arrangements;
}

template <class Items>
std::vector<Items> Perm(const Items& items) {
  return Perm(items, static_cast<int>(items.size()));
}

}  // namespace diraraz::CombinationEx
