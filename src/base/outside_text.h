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

// What a name shows as when nothing of it is left to show.
inline constexpr std::string_view kEmptyName = "ゲスト";

// At most `limit` UTF-16 units, the last of them "…" when the text was cut.
std::string BoundedText(std::string_view text, int limit);

// A name or title from outside as a label may show it: without control characters (U+0000 to
// U+001F, U+007F to U+009F), the line and paragraph separators (U+2028, U+2029), and the marks that
// override or isolate the direction of text (U+202A to U+202E, U+2066 to U+2069), so that it can
// neither break its line nor turn the text around it; then bounded. Only the shown text is cleaned:
// what is stored and sent stays as it came.
std::string ShownText(std::string_view text, int limit);

// Whether `ShownText` would drop anything of the text.
bool HasHiddenCharacters(std::string_view text);

// The same for a player's name, which shows as `kEmptyName` when nothing is left.
std::string ShownName(std::string_view name, int limit = kNameLimit);

// The same for rich text, which is never cut within a tag.
std::string BoundedRichText(std::string_view text, int limit);

// Splits rich text into pieces of at most `limit` units each, at line breaks where it can and
// never within a tag, so that each piece is a label of its own. The empty text has no pieces.
std::vector<std::string> RichTextPieces(std::string_view text, int limit);

}  // namespace diraraz
