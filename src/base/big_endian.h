// Unsigned integers as bytes, the most significant first.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace diraraz {

void AppendBigEndian(std::string& bytes, std::unsigned_integral auto value) {
  for (int shift = (sizeof value - 1) * 8; shift >= 0; shift -= 8) {
    bytes += static_cast<char>(value >> shift);
  }
}

// The number that at most eight bytes spell.
constexpr std::uint64_t ReadBigEndian(std::string_view bytes) {
  std::uint64_t value = 0;
  for (const char byte : bytes) value = value << 8 | static_cast<unsigned char>(byte);
  return value;
}

}  // namespace diraraz
