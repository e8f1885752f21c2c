// Texts that come from the server or from other players, cut to a length that a label can lay out
// within a frame.
#pragma once

#include <string>
#include <string_view>

namespace diraraz {

inline constexpr int kNameLimit = 10;  // As many as a player may type.
inline constexpr int kRoomNameLimit = 24;

// At most `limit` UTF-16 units, the last of them "…" when the text was cut.
std::string BoundedText(std::string_view text, int limit);

}  // namespace diraraz
