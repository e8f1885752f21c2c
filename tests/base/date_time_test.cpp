/*
 * Pins down DateTime and TimeSpan: the tick count, formatting, calendar arithmetic, parsing and
 * the change between local time and UTC. Cases that depend on the machine's zone set it through
 * InZone, which changes TZ for the whole process, so they must not run beside other threads that
 * read local time.
 */
#include "base/date_time.h"

#include <ctime>

#include <gtest/gtest.h>

#include "support/scoped_variable.h"

namespace diraraz {
namespace {

// Puts the machine into a time zone for as long as it lives.
class InZone {
 public:
  // The variable is set in the initialiser, before tzset in the body reads it.
  explicit InZone(const char* zone) : zone_(std::in_place, "TZ", zone) { tzset(); }
  ~InZone() {
    // Members are destroyed only after the destructor's body, so without this reset tzset would
    // read the test's zone once more.
    zone_.reset();
    tzset();
  }

 private:
  std::optional<ScopedVariable> zone_;
};

TEST(DateTime, TicksCountFromTheYearOne) {
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  // A tick is 100 ns and a day has 864,000,000,000 of them; 730,119 days lie between the two
  // dates.
  EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
  EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
  EXPECT_EQ(DateTime::Max().Format("yyyy-MM-ddTHH:mm:ss.fffffff"), "9999-12-31T23:59:59.9999999");
  EXPECT_EQ(DateTime(2024, 3, 3, 4, 5, 6).Format("yy年M月d日 H:mm"), "24年3月3日 4:05");
  EXPECT_EQ(DateTime(2024, 3, 3).DayOfWeek(), 0);
}

TEST(DateTime, ArithmeticFollowsTheCalendarAndStopsAtTheEnds) {
  const DateTime time(2024, 1, 31, 12);
  // The day is cut to the length of the target month and the time of day stays: 31 January becomes
  // 29 February, as 2024 is a leap year.
  EXPECT_EQ(time.AddMonths(1), DateTime(2024, 2, 29, 12));
  EXPECT_EQ(time.AddMonths(-2), DateTime(2023, 11, 30, 12));
  EXPECT_EQ(time.AddDays(0.5).Date(), DateTime(2024, 2, 1));
  EXPECT_EQ(time + TimeSpan::Max(), DateTime::Max());
  // Taking away the most negative span moves forward, so this too stops at the upper end.
  EXPECT_EQ(time - TimeSpan::Min(), DateTime::Max());
  EXPECT_EQ(time.AddSeconds(-1e300), DateTime::Min());

  const TimeSpan back = DateTime(2024, 1, 30, 9, 30) - time;
  // Every part carries the sign: −26.5 hours are −1 day, −2 hours and −30 minutes.
  EXPECT_EQ(std::tuple(back.Days(), back.Hours(), back.Minutes()), std::tuple(-1, -2, -30));
  EXPECT_EQ(back.TotalHours(), -26.5);
}

TEST(DateTime, ParsesTheFormsThatServersSend) {
  // POSIX counts zones westwards, so "JST-9" is nine hours ahead of UTC. Texts without a zone keep
  // their clock time; those with one become local: 20:35 at −03:30 is 00:05 UTC and 09:05 in
  // Japan.
  const InZone japan("JST-9");
  for (const char* text :
       {"2024/02/29 09:05", "2024-02-29 09:05:00", " 2024/2/29 9:05 ", "2024-02-29T09:05:00.000",
        "2024-02-29T00:05:00Z", "2024-02-28T20:35:00-03:30"}) {
    EXPECT_EQ(DateTime::Parse(text), DateTime(2024, 2, 29, 9, 5)) << text;
  }
  EXPECT_EQ(DateTime::Parse("2024/02/29"), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime::Parse("2024/02/29 00:00:00.25"), DateTime(2024, 2, 29).AddSeconds(0.25));
  for (const char* text : {"", "2023/02/29", "0000/01/01", "24/02/01", "2024/13/01", "2024/02",
                           "2024/02/01 24:00", "2024/02/01 10", "2024/02/01 10:00 PM"}) {
    EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
  }
}

TEST(DateTime, LocalTimeFollowsSummerTime) {
  const InZone newYork("EST5EDT,M3.2.0,M11.1.0");
  // Clocks go from 2:00 to 3:00 on the second Sunday in March, at 07:00 UTC. Half an hour later
  // the offset is −4 hours, hence 3:30.
  const DateTime justAfterTheChange(2024, 3, 10, 7, 30);
  EXPECT_EQ(justAfterTheChange.ToLocalTime(), DateTime(2024, 3, 10, 3, 30));
  EXPECT_EQ(justAfterTheChange.ToLocalTime().ToUniversalTime(), justAfterTheChange);
}

}  // namespace
}  // namespace diraraz
