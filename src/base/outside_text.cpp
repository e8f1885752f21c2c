#include "base/outside_text.h"

#include "base/text.h"

namespace diraraz {
namespace {

constexpr std::string_view kEllipsis = "…";

// A cheap first cut: no character takes less than one byte, nor more than four.
std::string_view Head(std::string_view text, int units) {
  return Utf16Prefix(text.substr(0, 4 * static_cast<std::size_t>(units)), units);
}

// Drops a tag that `head` would cut in two.
std::string_view WithoutOpenTag(std::string_view head) {
  const std::size_t open = head.rfind('<');
  if (open == std::string_view::npos) return head;
  const std::size_t close = head.rfind('>');
  return close != std::string_view::npos && close > open ? head : head.substr(0, open);
}

std::string Bounded(std::string_view text, int limit, bool rich) {
  if (limit <= 0) return {};
  if (text.size() <= static_cast<std::size_t>(limit)) return std::string(text);
  const std::string_view head = Head(text, limit);
  if (head.size() == text.size()) return std::string(text);
  std::string_view kept = Utf16Prefix(head, limit - 1);
  if (rich) kept = WithoutOpenTag(kept);
  return std::string(kept) + std::string(kEllipsis);
}

}  // namespace

std::string BoundedText(std::string_view text, int limit) { return Bounded(text, limit, false); }

std::string BoundedRichText(std::string_view text, int limit) { return Bounded(text, limit, true); }

std::vector<std::string> RichTextPieces(std::string_view text, int limit) {
  std::vector<std::string> pieces;
  if (limit <= 0) return pieces;
  while (!text.empty()) {
    std::string_view piece = Head(text, limit);
    if (piece.size() < text.size()) {
      // The line break stays with the piece before it, which is laid out as its own paragraph.
      const std::size_t lineEnd = piece.rfind('\n');
      if (lineEnd != std::string_view::npos && lineEnd > 0) {
        piece = piece.substr(0, lineEnd + 1);
      } else if (const std::string_view whole = WithoutOpenTag(piece); !whole.empty()) {
        piece = whole;
      }
    }
    text.remove_prefix(piece.size());
    if (piece.ends_with('\n')) piece.remove_suffix(1);
    pieces.emplace_back(piece);
  }
  return pieces;
}

}  // namespace diraraz
