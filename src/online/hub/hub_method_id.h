// How the room hub names its calls and broadcasts on the wire.
#pragma once

#include <cstdint>
#include <string_view>

namespace diraraz {

// The 32-bit FNV-1a hash of a method's name, read as a signed number.
constexpr std::int32_t HubMethodId(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return static_cast<std::int32_t>(hash);
}

}  // namespace diraraz
