// Numbers as text and back, the same in every locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace diraraz {

// The sum, which stops at the ends of the range. For counters that a server or a save can set.
constexpr int SaturatingAdd(int a, int b) {
  const std::int64_t sum = std::int64_t{a} + b;
  return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum);
}

// The whole text must be one decimal number that fits the type, with at most a sign before it and
// white space around it. Infinity and "nan" are no numbers.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// The number with exactly `decimals` digits behind the point, rounded as a reader of its decimal
// digits would: halves go away from zero, so 2.675 with two decimals is "2.68". Zero has no sign.
std::string FormatFixed(float value, int decimals);
std::string FormatFixed(double value, int decimals);

// The shortest text that reads back as the same number, without an exponent: "1.5", "2", "0.0001".
std::string FormatShortest(float value);
std::string FormatShortest(double value);

}  // namespace diraraz
