#pragma once

#include <cassert>
#include <cstdint>
#include <iterator>
#include <utility>

namespace diraraz {

// A small, fast generator (SplitMix64) whose draws depend on its seed alone, on every compiler and
// library, so that a seed replays a failure. Not for secrets, and not to be shared between threads.
class Random {
 public:
  explicit constexpr Random(std::uint64_t seed) : state_(seed) {}

  // A seed that differs from call to call and from run to run.
  static std::uint64_t FreshSeed();

  constexpr std::uint64_t Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
  }

  // One of 0 .. count - 1.
  constexpr int Below(int count) {
    assert(count > 0);
    return static_cast<int>((Next() >> 32) * static_cast<std::uint64_t>(count) >> 32);
  }

  // One of first .. end - 1, or `first` when there is none.
  constexpr int Range(int first, int end) {
    return end > first ? first + Below(end - first) : first;
  }

  // At least 0 and less than 1.
  constexpr float Fraction() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

  // An independent generator, for another thread or another game.
  constexpr Random Fork() { return Random(Next()); }

  // One element of a sequence that is not empty.
  template <class Sequence>
  constexpr auto& Pick(Sequence& items) {
    return items[Below(static_cast<int>(std::size(items)))];
  }

  template <class Sequence>
  constexpr void Shuffle(Sequence&& items) {
    using std::swap;
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) {
      swap(items[i], items[Below(i + 1)]);
    }
  }

 private:
  std::uint64_t state_;
};

}  // namespace diraraz
