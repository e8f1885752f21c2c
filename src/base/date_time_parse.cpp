/*
 * Reads a date and time in one pass from front to back. Parse trims the text and gives a Scanner
 * to ScanDateTime, which takes the pieces in their order. A missing piece does not stop the scan
 * but sets a flag, so the result counts only once TookAll has confirmed it. Fields out of range
 * make the DateTime constructor throw, which Parse turns into an empty result.
 */
#include <stdexcept>

#include "base/date_time.h"
#include "base/text.h"

namespace diraraz {
namespace {

// Takes a text apart from the front. A piece that is missing marks the whole text as malformed.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  // A character that does not match stays in place and is no error, which suits optional pieces.
  bool TryTake(std::string_view anyOf) {
    if (rest_.empty() || anyOf.find(rest_.front()) == anyOf.npos) return false;
    rest_.remove_prefix(1);
    return true;
  }

  int Number(std::size_t fewestDigits, std::size_t mostDigits) {
    const std::string_view digits = Digits(fewestDigits, mostDigits);
    int value = 0;
    for (const char digit : digits) value = value * 10 + (digit - '0');
    return value;
  }

  // A number of one or two digits behind one of the separators.
  int After(std::string_view separators) {
    if (!TryTake(separators)) malformed_ = true;
    return Number(1, 2);
  }

  TimeSpan FractionOfSecond() {
    std::int64_t ticks = 0;
    std::int64_t weight = TimeSpan::kTicksPerSecond;
    // Each digit weighs a tenth of the one before: "123" gives 1,000,000 + 200,000 + 30,000 ticks.
    // From the eighth digit on the weight is 0, so finer digits are taken but add nothing.
    for (const char digit : Digits(1, rest_.size())) ticks += (digit - '0') * (weight /= 10);
    return TimeSpan::FromTicks(ticks);
  }

  bool TookAll() const { return !malformed_ && rest_.empty(); }

 private:
  std::string_view Digits(std::size_t fewest, std::size_t most) {
    // Digits beyond the most stay for the next piece: "20245/1/1" leaves a 5 where a separator
    // must come, and so is malformed.
    const auto digits = rest_.substr(0, rest_.find_first_not_of("0123456789")).substr(0, most);
    if (digits.size() < fewest) malformed_ = true;
    rest_.remove_prefix(digits.size());
    return digits;
  }

  std::string_view rest_;
  bool malformed_ = false;
};

std::optional<TimeSpan> ScanZoneOffset(Scanner& scanner) {
  if (scanner.TryTake("Z")) return TimeSpan();
  const int sign = scanner.TryTake("+") ? 1 : scanner.TryTake("-") ? -1 : 0;
  if (sign == 0) return std::nullopt;
  const int hours = scanner.Number(2, 2);
  // "+09:30" gives 570 minutes. The hours are taken in a statement of their own because C++ does
  // not fix the order in which operands are evaluated.
  return TimeSpan::FromMinutes(sign * (hours * 60 + scanner.After(":")));
}

DateTime ScanDateTime(Scanner& scanner) {
  const int year = scanner.Number(4, 4);
  const int month = scanner.After("/-");
  const int day = scanner.After("/-");
  // A zone is read only behind a time, so the "Z" of "2024-01-31Z" is left over and TookAll
  // refuses the text.
  if (!scanner.TryTake(" T")) return DateTime(year, month, day);

  const int hour = scanner.Number(1, 2);
  const int minute = scanner.After(":");
  const bool hasSecond = scanner.TryTake(":");
  DateTime time(year, month, day, hour, minute, hasSecond ? scanner.Number(1, 2) : 0);
  if (hasSecond && scanner.TryTake(".")) time += scanner.FractionOfSecond();
  const std::optional<TimeSpan> offset = ScanZoneOffset(scanner);
  return offset ? (time - *offset).ToLocalTime() : time;
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  try {
    Scanner scanner(Trim(text));
    const DateTime time = ScanDateTime(scanner);
    return scanner.TookAll() ? std::optional(time) : std::nullopt;
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

}  // namespace diraraz
