// How much the app takes from outside: from servers, saves and other players.
#pragma once

#include <cstddef>

namespace diraraz {

inline constexpr std::size_t kMaxBodyBytes = 16 << 20;
inline constexpr std::size_t kMaxInflatedBytes = 4 << 20;
inline constexpr int kMaxNesting = 64;

}  // namespace diraraz
