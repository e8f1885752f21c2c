#include "base/numbers.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "base/text.h"

namespace diraraz {
namespace {

// The digits that a type holds for sure. What lies beyond them is noise of the binary form, which
// must not decide whether a half is a half.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// Enough for the smallest and the largest double written out in full.
constexpr std::size_t kLongestNumber = 350;

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <class T>
std::string Shortest(T value) {
  std::array<char, kLongestNumber> buffer;
  const T withoutMinusZero = value == 0 ? 0 : value;
  const auto result =
      std::to_chars(buffer.begin(), buffer.end(), withoutMinusZero, std::chars_format::fixed);
  return {buffer.data(), result.ptr};
}

// Adds one to a row of decimal digits.
void Increment(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (++*digit <= '9') return;
    *digit = '0';
  }
  digits.insert(0, "1");
}

std::string Fixed(double value, int significantDigits, int decimals) {
  const auto magnitude = Parse<double>(fmt::format("{:.{}g}", std::abs(value), significantDigits));
  if (!magnitude) return Shortest(value);

  std::string digits = Shortest(*magnitude);
  const std::size_t point = std::min(digits.find('.'), digits.size());
  digits.erase(point, 1);
  digits.resize(point + decimals + 1, '0');
  const bool roundUp = digits.back() >= '5';
  digits.pop_back();
  if (roundUp) Increment(digits);

  const bool negative = value < 0 && digits.find_first_not_of('0') != digits.npos;
  if (decimals > 0) digits.insert(digits.size() - decimals, ".");
  return negative ? "-" + digits : digits;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::string FormatFixed(float value, int decimals) { return Fixed(value, kFloatDigits, decimals); }

std::string FormatFixed(double value, int decimals) {
  return Fixed(value, kDoubleDigits, decimals);
}

std::string FormatShortest(float value) { return Shortest(value); }
std::string FormatShortest(double value) { return Shortest(value); }

}  // namespace diraraz
