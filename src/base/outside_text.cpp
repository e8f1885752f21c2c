#include "base/outside_text.h"

#include <algorithm>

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

// The length of the character at the start of `text` when a label must not show it, or 0. Its bytes
// are matched as UTF-8; no such byte begins a longer character, so a byte that is not the start of
// one passes as it is.
std::size_t HiddenLength(std::string_view text) {
  const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (byte(0) < 0x20 || byte(0) == 0x7F) return 1;
  if (text.size() >= 2 && byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F) return 2;
  if (text.size() >= 3 && byte(0) == 0xE2) {
    if (byte(1) == 0x80 && byte(2) >= 0xA8 && byte(2) <= 0xAE) return 3;  // U+2028 to U+202E
    if (byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9) return 3;  // U+2066 to U+2069
  }
  return 0;
}

std::string WithoutHidden(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  while (!text.empty()) {
    const std::size_t hidden = HiddenLength(text);
    if (hidden == 0) kept += text.front();
    text.remove_prefix(std::max<std::size_t>(hidden, 1));
  }
  return kept;
}

}  // namespace

bool HasHiddenCharacters(std::string_view text) {
  for (; !text.empty(); text.remove_prefix(1)) {
    if (HiddenLength(text) > 0) return true;
  }
  return false;
}

std::string ShownText(std::string_view text, int limit) {
  return BoundedText(WithoutHidden(text), limit);
}

std::string ShownName(std::string_view name, int limit) {
  std::string shown = ShownText(name, limit);
  return shown.empty() ? std::string(kEmptyName) : shown;
}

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
