// Bytes written by hand in tests, as in "92 CE 18 2A".
#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "base/record_codec.h"
#include "base/text.h"

namespace diraraz {

inline std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (const std::string& pair : Split(hex, " ")) {
    // std::stoi throws on an empty string, so the empty pieces that extra spaces leave are passed
    // over.
    if (!pair.empty()) bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
  }
  return bytes;
}

inline std::string ToHex(std::string_view bytes) {
  std::string hex;
  // A plain char may be signed and would print bytes from 80 up as negative numbers.
  for (const unsigned char byte : bytes) hex += fmt::format("{:02X} ", byte);
  return std::string(Trim(hex));
}

template <class T>
T DecodeHex(std::string_view hex) {
  return FromBytes<T>(FromHex(hex));
}

}  // namespace diraraz
