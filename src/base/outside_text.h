// Texts that come from the server or from other players, cut to a length that a label can lay out
// within a frame. Lengths count UTF-16 units, as the limits on names do.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace diraraz {

inline constexpr int kNameLimit = 10;  // As many as a player may type.
inline constexpr int kRoomNameLimit = 24;
inline constexpr int kNoticeLimit = 400;  // A maintenance or update notice.
inline constexpr int kNewsTitleLimit = 100;
inline constexpr int kNewsTextLimit = 4000;
inline constexpr int kLegalTextLimit = 60000;  // Shown in pieces, as the reader scrolls.
inline constexpr int kPieceLimit = 500;        // What one label of running text lays out.

// At most `limit` UTF-16 units, the last of them "…" when the text was cut.
std::string BoundedText(std::string_view text, int limit);

// The same for rich text, which is never cut within a tag.
std::string BoundedRichText(std::string_view text, int limit);

// Splits rich text into pieces of at most `limit` units each, at line breaks where it can and
// never within a tag, so that each piece is a label of its own. The empty text has no pieces.
std::vector<std::string> RichTextPieces(std::string_view text, int limit);

}  // namespace diraraz
