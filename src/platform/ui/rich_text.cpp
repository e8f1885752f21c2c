/*
 * Rewrites the game's markup as HTML in one pass from left to right. At each '<' the converter
 * tries to take a whole tag; what it refuses goes out one character at a time, escaped for HTML.
 * Each accepted opening tag adds one name to the stack and one span to the HTML, and each accepted
 * closing tag removes one of both, so the stack's size is the number of spans still open.
 */
#include "platform/ui/rich_text.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <absl/strings/ascii.h>
#include <absl/strings/numbers.h>
#include <fmt/core.h>

namespace diraraz::ui {
namespace {

constexpr int kLargestSize = 200;
// Counts both angle brackets: the '>' has to be among the first 32 characters from the '<'.
constexpr std::size_t kLongestTag = 32;
// An opening tag beyond this depth is shown literally.
constexpr std::size_t kDeepestNesting = 32;

// Lets through only letters, or '#' with hex digits, so no quote or semicolon can end the style
// attribute early. A name is not checked against the known colours.
std::optional<std::string> ColorStyle(std::string_view value) {
  if (!value.empty() && std::ranges::all_of(value, absl::ascii_isalpha)) {
    return fmt::format("color:{}", value);
  }
  if (!value.starts_with('#')) return {};
  const std::string_view digits = value.substr(1);
  if (!std::ranges::all_of(digits, absl::ascii_isxdigit)) return {};
  if (digits.size() == 3 || digits.size() == 6) return fmt::format("color:{}", value);
  // Qt wants the alpha first.
  if (digits.size() == 8) return fmt::format("color:#{}{}", digits.substr(6), digits.substr(0, 6));
  return {};
}

std::optional<std::string> SizeStyle(std::string_view value) {
  int size = 0;
  // "0", "201" and "12px" are all refused, and their tags then appear as text.
  if (!absl::SimpleAtoi(std::string(value), &size) || size < 1 || size > kLargestSize) return {};
  return fmt::format("font-size:{}px", size);
}

class Converter {
 public:
  std::string Convert(std::string_view text) {
    while (!text.empty()) {
      const std::size_t end =
          text.starts_with('<') ? text.substr(0, kLongestTag).find('>') : text.npos;
      // For "<b>" `end` is 2, so the tag is "b" and three characters are consumed.
      if (end != text.npos && TakeTag(text.substr(1, end - 1))) {
        text.remove_prefix(end + 1);
      } else {
        // Only one character goes, so that a tag right behind it still gets its turn: in "<<b>"
        // the first '<' is literal and "<b>" is taken.
        TakeLiteral(text.front());
        text.remove_prefix(1);
      }
    }
    return fmt::format("<span style=\"white-space:pre-wrap\">{}</span>", html_);
  }

 private:
  bool TakeTag(std::string_view tag) {
    if (tag.starts_with('/')) return Close(tag.substr(1));
    if (tag == "b") return Open("b", "font-weight:700");
    if (tag.starts_with("color=")) return Open("color", ColorStyle(ValueOf(tag)));
    if (tag.starts_with("size=")) return Open("size", SizeStyle(ValueOf(tag)));
    return false;
  }

  static std::string_view ValueOf(std::string_view tag) {
    const std::string_view value = tag.substr(tag.find('=') + 1);
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
  }

  bool Open(std::string_view name, const std::optional<std::string>& style) {
    if (!style || open_.size() == kDeepestNesting) return false;
    open_.push_back(name);
    html_ += fmt::format("<span style=\"{}\">", *style);
    return true;
  }

  bool Close(std::string_view name) {
    // Searches from the innermost tag outwards. A closing tag with no partner is refused, and so
    // shown literally.
    const auto match = std::find(open_.rbegin(), open_.rend(), name);
    if (match == open_.rend()) return false;
    // `erase` needs a forward iterator, and a reverse iterator's base lies one past its element;
    // hence the step before `base()`.
    open_.erase(std::next(match).base());
    html_ += "</span>";
    return true;
  }

  void TakeLiteral(char c) {
    switch (c) {
      case '<':
        html_ += "&lt;";
        break;
      case '>':
        html_ += "&gt;";
        break;
      case '&':
        html_ += "&amp;";
        break;
      case '\n':
        html_ += "<br>";
        break;
      case '\r':
        break;
      default:
        html_ += c;
    }
  }

  std::string html_;
  // These views point at the string literals passed to `Open`, not into the text.
  std::vector<std::string_view> open_;
};

}  // namespace

std::string RichTextToHtml(std::string_view text) { return Converter().Convert(text); }

}  // namespace diraraz::ui
