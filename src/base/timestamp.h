// The body of MessagePack's timestamp extension: seconds and nanoseconds since 1970 in UTC, in 4, 8
// or 12 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace diraraz {

inline constexpr std::int8_t kTimestampExtension = -1;

// The shortest form that holds the time.
std::string EncodeTimestamp(DateTime utc);

// Throws DecodeError for a malformed body and for a time outside the years 1 to 9999.
DateTime DecodeTimestamp(std::string_view body);

}  // namespace diraraz
