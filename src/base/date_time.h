// A date and time of day in the years 1 to 9999, as ticks of 100 ns since 0001-01-01 00:00. It
// carries no time zone: whoever holds one knows whether it is local or UTC. Arithmetic stops at the
// ends of the range. Nothing here depends on the locale.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/time_span.h"

namespace diraraz {

class DateTime {
 public:
  constexpr DateTime() = default;
  // Throws std::out_of_range when there is no such date or time.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static constexpr DateTime FromTicks(std::int64_t ticks) {
    DateTime time;
    time.ticks_ = ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks;
    return time;
  }
  static constexpr DateTime Min() { return {}; }
  static constexpr DateTime Max() { return FromTicks(kMaxTicks); }
  static constexpr DateTime UnixEpoch() { return FromTicks(kUnixEpochTicks); }

  // The machine's clock. Game code asks the platform's clock instead, which a test can set.
  static DateTime Now();
  static DateTime UtcNow();

  // Reads "2024/01/31" or "2024-01-31", then optionally a space or 'T' and "23:59", "23:59:58" or
  // "23:59:58.123". Leading zeros may be missing. A time that ends in "Z" or "+09:00" is converted
  // to local time.
  static std::optional<DateTime> Parse(std::string_view text);

  // Replaces yyyy, yy, MM, M, dd, d, HH, H, mm, m, ss, s and f to fffffff, and copies the rest.
  std::string Format(std::string_view pattern) const;

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr std::int64_t UnixSeconds() const {
    return ticks_ / TimeSpan::kTicksPerSecond - kUnixEpochTicks / TimeSpan::kTicksPerSecond;
  }

  int Year() const;
  int Month() const;
  int Day() const;
  constexpr int Hour() const { return TimeOfDay().Hours(); }
  constexpr int Minute() const { return TimeOfDay().Minutes(); }
  constexpr int Second() const { return TimeOfDay().Seconds(); }
  constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
  // 0 is Sunday.
  constexpr int DayOfWeek() const { return ((*this - Min()).Days() + 1) % 7; }
  constexpr TimeSpan TimeOfDay() const {
    return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay);
  }
  // The midnight that begins this day.
  constexpr DateTime Date() const { return *this - TimeOfDay(); }
  static int DaysInMonth(int year, int month);

  constexpr DateTime AddSeconds(double n) const { return *this + TimeSpan::FromSeconds(n); }
  constexpr DateTime AddMinutes(double n) const { return *this + TimeSpan::FromMinutes(n); }
  constexpr DateTime AddHours(double n) const { return *this + TimeSpan::FromHours(n); }
  constexpr DateTime AddDays(double n) const { return *this + TimeSpan::FromDays(n); }
  // A day that the new month lacks becomes its last day.
  DateTime AddMonths(int n) const;

  // Between UTC and the machine's time zone.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  friend constexpr DateTime operator+(DateTime time, TimeSpan span) {
    return FromTicks((TimeSpan::FromTicks(time.ticks_) + span).Ticks());
  }
  friend constexpr DateTime operator-(DateTime time, TimeSpan span) { return time + -span; }
  friend constexpr TimeSpan operator-(DateTime a, DateTime b) {
    return TimeSpan::FromTicks(a.ticks_ - b.ticks_);
  }
  constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  static constexpr std::int64_t kUnixEpochTicks = 719'162 * TimeSpan::kTicksPerDay;
  static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

  std::int64_t ticks_ = 0;
};

}  // namespace diraraz
