/*
 * From 86,400 seconds up the text names whole days only, below that hours, minutes and seconds;
 * fractions are dropped and negative times show as zero.
 */
#include "base/rest_time.h"

#include <gtest/gtest.h>

namespace diraraz {
namespace {

TEST(RestTime, CountsDaysAndThenTheClock) {
  EXPECT_EQ(GetRestTimeString(86400, false, true), "あと1日");
  EXPECT_EQ(GetRestTimeString(90061, true, false), "あと１日");
  EXPECT_EQ(GetRestTimeString(864000, true, false), "あと10日");
  EXPECT_EQ(GetRestTimeString(86399.9F, true, false), "23:59:59");
  EXPECT_EQ(GetRestTimeString(3725.5F, false, true), "残り01:02:05");
  EXPECT_EQ(GetRestTimeString(-1, false, false), "00:00:00");
}

}  // namespace
}  // namespace diraraz
