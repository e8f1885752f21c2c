/*
 * Converts between a count of ticks and calendar fields, leaving leap years and month lengths to
 * std::chrono. The constructor checks the fields and sums them into ticks, while Year, Month and
 * Day go the other way through CalendarDate, afresh on each call. Format walks a pattern run by
 * run and reads the fields through those getters. The conversions to and from local time shift the
 * ticks by the offset that the C library gives for a moment.
 */
#include "base/date_time.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include <fmt/core.h>

namespace diraraz {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr int kMonthsPerYear = 12;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

chrono::year_month_day CalendarDate(DateTime time) {
  return kFirstDay + chrono::days((time - DateTime::Min()).Days());
}

constexpr bool Within(int value, int first, int last) { return first <= value && value <= last; }

// How far the machine's time zone is ahead of UTC at the given moment.
TimeSpan ZoneOffset(DateTime utc) {
  const std::time_t seconds = utc.UnixSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

// The text for a run of one letter of a pattern.
std::string FormatRun(DateTime time, std::string_view run) {
  // The run's length is the least width, not the most: July is "07" for MM and "7" for M, but
  // December is "12" for both.
  const auto padded = [run](int value) { return fmt::format("{:0{}}", value, run.size()); };
  switch (run.front()) {
    case 'y':
      return padded(run.size() <= 2 ? time.Year() % 100 : time.Year());
    case 'M':
      return padded(time.Month());
    case 'd':
      return padded(time.Day());
    case 'H':
      return padded(time.Hour());
    case 'm':
      return padded(time.Minute());
    case 's':
      return padded(time.Second());
    case 'f':
      // All seven digits are written and then cut, not rounded: 1,239,999 ticks past the second
      // give "123" for fff. A run of more than seven still gives seven digits.
      return fmt::format("{:07}", time.Ticks() % TimeSpan::kTicksPerSecond).substr(0, run.size());
    default:
      return std::string(run);
  }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // The order matters: DaysInMonth is asked only once the year and month are known to be real.
  if (!Within(year, 1, kLastYear) || !Within(month, 1, kMonthsPerYear) ||
      !Within(day, 1, DaysInMonth(year, month)) || !Within(hour, 0, 23) || !Within(minute, 0, 59) ||
      !Within(second, 0, 59)) {
    throw std::out_of_range("there is no such date or time");
  }
  const chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - kFirstDay;
  ticks_ = days.count() * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
           minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::UtcNow() {
  using Tick = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  // The system clock may count in finer steps than a tick, so the rest is rounded down.
  const auto sinceEpoch = chrono::floor<Tick>(chrono::system_clock::now().time_since_epoch());
  return UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

std::string DateTime::Format(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    // "yyyy/MM" splits into "yyyy", "/" and "MM". For the last run the search finds nothing, and
    // substr then takes all that is left.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    text += FormatRun(*this, run);
    pattern.remove_prefix(run.size());
  }
  return text;
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(*this).year()); }

int DateTime::Month() const { return static_cast<int>(unsigned{CalendarDate(*this).month()}); }

int DateTime::Day() const { return static_cast<int>(unsigned{CalendarDate(*this).day()}); }

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

DateTime DateTime::AddMonths(int n) const {
  // Counts months from zero, so that division splits them again: 2024-01-31 plus one month is
  // 24,289, which gives year 2024 and remainder 1, February, where the day becomes 29. The 64 bits
  // hold the sum for any n.
  const std::int64_t months = std::int64_t{Year()} * kMonthsPerYear + Month() - 1 + n;
  const auto year = static_cast<int>(months / kMonthsPerYear);
  // A negative count also ends here, so the remainder below is never negative.
  if (year < 1) return Min();
  if (year > kLastYear) return Max();
  const auto month = static_cast<int>(months % kMonthsPerYear) + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

// Takes this time as UTC without checking; on a time that is already local the offset would be
// added twice.
DateTime DateTime::ToLocalTime() const { return *this + ZoneOffset(*this); }

// The offset depends on the moment that is being looked for, so a first guess comes before it.
DateTime DateTime::ToUniversalTime() const { return *this - ZoneOffset(*this - ZoneOffset(*this)); }

}  // namespace diraraz
