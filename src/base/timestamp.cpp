/*
 * Converts between DateTime and a big-endian timestamp body in three layouts. Encoding chooses the
 * layout from the size of the seconds and whether there is a fraction; decoding chooses it from
 * the body length and passes both parts through TimeOf for the range checks. Nanoseconds finer
 * than a 100 ns tick are dropped on the way in.
 */
#include "base/timestamp.h"

#include "base/big_endian.h"
#include "base/record.h"

namespace diraraz {
namespace {

// The eight-byte form holds the seconds in its low bits and the nanoseconds above them.
constexpr int kPackedSecondBits = 34;
constexpr std::uint64_t kPackedSecondMask = (std::uint64_t{1} << kPackedSecondBits) - 1;
constexpr std::uint64_t kNanosecondsPerTick = 100;

DateTime TimeOf(std::uint64_t secondBits, std::uint64_t nanoseconds) {
  const auto seconds = static_cast<std::int64_t>(secondBits);
  const auto ticks = static_cast<std::int64_t>(nanoseconds / kNanosecondsPerTick);
  // Checking the seconds first keeps the multiplication below from overflowing on a hostile or
  // broken value.
  if (seconds < DateTime::Min().UnixSeconds() || seconds > DateTime::Max().UnixSeconds() ||
      ticks >= TimeSpan::kTicksPerSecond) {
    throw DecodeError("a timestamp is out of range");
  }
  return DateTime::UnixEpoch() + TimeSpan::FromTicks(seconds * TimeSpan::kTicksPerSecond + ticks);
}

}  // namespace

std::string EncodeTimestamp(DateTime utc) {
  const auto seconds = static_cast<std::uint64_t>(utc.UnixSeconds());
  const std::uint64_t nanoseconds = utc.Ticks() % TimeSpan::kTicksPerSecond * kNanosecondsPerTick;
  std::string body;
  // Seconds before 1970 turn into huge unsigned numbers, so they land here and take the 12-byte
  // form.
  if (seconds > kPackedSecondMask) {
    AppendBigEndian(body, static_cast<std::uint32_t>(nanoseconds));
    AppendBigEndian(body, seconds);
  } else if (seconds > UINT32_MAX || nanoseconds != 0) {
    // The nanoseconds stay below 10^9, which needs 30 bits, so with the 34 bits of seconds they
    // just fill 64.
    AppendBigEndian(body, nanoseconds << kPackedSecondBits | seconds);
  } else {
    AppendBigEndian(body, static_cast<std::uint32_t>(seconds));
  }
  return body;
}

DateTime DecodeTimestamp(std::string_view body) {
  switch (body.size()) {
    case 4:
    case 8: {
      // A 4-byte body leaves the bits above the seconds at zero, so the same split serves both
      // lengths.
      const std::uint64_t packed = ReadBigEndian(body);
      return TimeOf(packed & kPackedSecondMask, packed >> kPackedSecondBits);
    }
    case 12:
      return TimeOf(ReadBigEndian(body.substr(4)), ReadBigEndian(body.substr(0, 4)));
    default:
      throw DecodeError("a timestamp has a wrong length");
  }
}

}  // namespace diraraz
