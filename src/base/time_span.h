// A length of time in ticks of 100 ns, the unit in which servers send durations. Arithmetic stops
// at the ends of the range instead of overflowing.
#pragma once

#include <compare>
#include <cstdint>

namespace diraraz {

// Wraps one signed 64-bit tick count, so copying and comparing cost no more than for an integer.
// Factories that take a fractional count go through Of, which rounds and clamps, while FromTicks
// takes its count as it is. Sums stop at Min() or Max(), and the difference and compound operators
// get that behaviour by building on the sum. Reading works in two ways: Part cuts one whole unit
// out of the length, and Total gives the entire length as a fraction of one unit.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;

  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  static constexpr TimeSpan FromMilliseconds(double n) { return Of(n, kTicksPerMillisecond); }
  static constexpr TimeSpan FromSeconds(double n) { return Of(n, kTicksPerSecond); }
  static constexpr TimeSpan FromMinutes(double n) { return Of(n, kTicksPerMinute); }
  static constexpr TimeSpan FromHours(double n) { return Of(n, kTicksPerHour); }
  static constexpr TimeSpan FromDays(double n) { return Of(n, kTicksPerDay); }
  static constexpr TimeSpan Min() { return TimeSpan(INT64_MIN); }
  static constexpr TimeSpan Max() { return TimeSpan(INT64_MAX); }

  constexpr std::int64_t Ticks() const { return ticks_; }

  // The parts of "d days h:m:s.ms", each with the sign of the whole.
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  constexpr int Hours() const { return Part(kTicksPerHour, kTicksPerDay); }
  constexpr int Minutes() const { return Part(kTicksPerMinute, kTicksPerHour); }
  constexpr int Seconds() const { return Part(kTicksPerSecond, kTicksPerMinute); }
  constexpr int Milliseconds() const { return Part(kTicksPerMillisecond, kTicksPerSecond); }

  constexpr double TotalDays() const { return Total(kTicksPerDay); }
  constexpr double TotalHours() const { return Total(kTicksPerHour); }
  constexpr double TotalMinutes() const { return Total(kTicksPerMinute); }
  constexpr double TotalSeconds() const { return Total(kTicksPerSecond); }
  constexpr double TotalMilliseconds() const { return Total(kTicksPerMillisecond); }

  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) {
    std::int64_t sum = 0;
    // A sum can overflow only when both operands have the same sign, so the sign of b alone tells
    // which end was passed.
    if (__builtin_add_overflow(a.ticks_, b.ticks_, &sum)) return b.ticks_ < 0 ? Min() : Max();
    return TimeSpan(sum);
  }
  // Two's complement has no positive counterpart for INT64_MIN, so negating it directly would
  // overflow.
  constexpr TimeSpan operator-() const { return *this == Min() ? Max() : TimeSpan(-ticks_); }
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return a + -b; }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  // The defaulted operator compares ticks_ and also supplies the == that the negation uses.
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  explicit constexpr TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  // Rounds to the nearest tick. What is not a number counts as zero.
  static constexpr TimeSpan Of(double count, std::int64_t unit) {
    const double ticks = count * static_cast<double>(unit);
    // The bounds are tested before the cast because converting a double outside the 64-bit range
    // is undefined. The limit is 2^63, which a double holds exactly, unlike INT64_MAX.
    if (ticks >= 0x1p63) return Max();
    if (ticks <= -0x1p63) return Min();
    if (ticks != ticks) return {};
    // The cast cuts towards zero, so half a tick is added away from zero first: 2.5 becomes 3 and
    // -2.5 becomes -3.
    return TimeSpan(static_cast<std::int64_t>(ticks < 0 ? ticks - 0.5 : ticks + 0.5));
  }
  // The remainder drops the larger units and the division drops the smaller ones. Both keep the
  // sign of ticks_, so -90 minutes reads as -1 hours and -30 minutes.
  constexpr int Part(std::int64_t unit, std::int64_t nextUnit) const {
    return static_cast<int>(ticks_ % nextUnit / unit);
  }
  // Here -90 minutes gives -1.5 hours. Above 2^53 ticks, about 28 years, the conversion to double
  // can lose the last ticks.
  constexpr double Total(std::int64_t unit) const {
    return static_cast<double>(ticks_) / static_cast<double>(unit);
  }

  std::int64_t ticks_ = 0;
};

}  // namespace diraraz
