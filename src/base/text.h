// Helpers for UTF-8 text.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace diraraz {

// Keeps empty pieces: "a,,b," has four, and the empty text has one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

// Joins texts or integers.
template <class Sequence>
std::string Join(const Sequence& pieces, std::string_view separator) {
  std::string text;
  std::string_view before;
  for (const auto& piece : pieces) {
    text += before;
    before = separator;
    if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(piece)>>) {
      text += std::to_string(piece);
    } else {
      text += piece;
    }
  }
  return text;
}

// Replaces every occurrence, from left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// The part of `text` without white space at its ends. The ideographic space counts as such.
std::string_view Trim(std::string_view text);

// The length in UTF-16 units, in which limits on names are counted: two for a character beyond
// U+FFFF, such as most emoji, and one for any other.
int Utf16Length(std::string_view text);

// The longest start of `text` that has at most `units` UTF-16 units and splits no character.
std::string_view Utf16Prefix(std::string_view text, int units);

// Joins the letters of each katakana word, and each number to the character after it, with word
// joiners (U+2060), so that a label that wraps Japanese breaks between words rather than inside
// "エフェクト" or between "１" and "回". A word longer than its line still breaks where it must.
std::string KeepWordsWhole(std::string_view text);

// Writes every byte as %XX, except for letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

}  // namespace diraraz
