/*
 * Checks that number parsing accepts surrounding blanks but no other extras, and that formatting
 * gives plain decimal text.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

namespace diraraz {
namespace {

TEST(Numbers, ParsingTakesTheWholeTextOrNothing) {
  EXPECT_EQ(ParseInt(" +12\n"), 12);
  EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
  EXPECT_EQ(ParseInt64("2147483648"), 2147483648);
  // The last two are a full-width digit and one more than INT32_MAX.
  for (const char* text : {"", "+", "+-1", "1 2", "1.0", "12a", "0x10", "１", "2147483648"}) {
    EXPECT_EQ(ParseInt(text), std::nullopt) << text;
  }
  EXPECT_EQ(ParseFloat("-1.5e1"), -15.0f);
  for (const char* text : {"", ".", "1,5", "1.5f", "nan", "inf", "1e99"}) {
    EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
  }
}

TEST(Numbers, FixedRoundsHalvesAwayFromZero) {
  // Halves are judged by the decimal digits, not the binary value: 2.675 is stored slightly below
  // the half, yet gives "2.68". A negative that rounds to zero loses its sign.
  const std::pair<double, const char*> cases[] = {
      {0, "0.00"},        {0.125, "0.13"},  {-0.125, "-0.13"}, {2.675, "2.68"}, {1.005, "1.01"},
      {99.995, "100.00"}, {-0.004, "0.00"}, {1e-9, "0.00"},    {1.0049, "1.00"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(FormatFixed(value, 2), text);
    EXPECT_EQ(FormatFixed(static_cast<float>(value), 2), text);
  }
  EXPECT_EQ(FormatFixed(2.5, 0), "3");
}

TEST(Numbers, ShortestHasNoExponentAndNoNoise) {
  EXPECT_EQ(FormatShortest(2.0f), "2");
  EXPECT_EQ(FormatShortest(1.1f), "1.1");
  EXPECT_EQ(FormatShortest(1e-7f), "0.0000001");
  EXPECT_EQ(FormatShortest(1e10f), "10000000000");
  EXPECT_EQ(FormatShortest(-0.0), "0");
}

}  // namespace
}  // namespace diraraz
