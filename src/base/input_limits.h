// How much the app takes from outside: from servers, saves and other players.
#pragma once

#include <cstddef>

namespace diraraz {

inline constexpr std::size_t kMaxBodyBytes = 16 << 20;
inline constexpr std::size_t kMaxInflatedBytes = 4 << 20;
inline constexpr int kMaxNesting = 64;

// The largest frame that the room hub takes. The largest that a room server sends is the record
// of a whole round with four names at their bound: the game pack that answers a comeback late in
// the round, with every move so far. RoomHubTest.ARoundsWholeRecordFitsTheFrameLimit plays such
// rounds on the development server's hub and measures them: 1,813 bytes at most, for 117 moves.
// The limit leaves room for more than thirty times that; a larger frame is refused, and its stream
// taken as broken.
inline constexpr std::size_t kMaxHubFrameBytes = 64 << 10;

}  // namespace diraraz
