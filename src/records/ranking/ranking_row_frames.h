// The backgrounds of the rows of the ranking lists: two that take turns, and the player's own.
#pragma once

#include <iterator>

#include "platform/ui/geometry.h"

namespace diraraz::ranking_row_frames {

inline constexpr Color kFrames[] = {Color{0x282f5c}, Color{0x1f2550}};
inline constexpr Color kMyRank{0x5c4a1c};

// The background of the row at `index`, counted from 0; any index has one.
constexpr Color Of(int index) {
  const auto count = static_cast<int>(std::size(kFrames));
  return kFrames[static_cast<std::size_t>((index % count + count) % count)];
}

}  // namespace diraraz::ranking_row_frames
