/*
 * Works on UTF-8 byte by byte or one code point at a time, without converting whole texts to
 * another encoding. Trim and Utf16Prefix return views into the text they are given, so that text
 * must outlive the result, while the other text results are new strings.
 */
#include "base/text.h"

#include <utility>

#include <absl/strings/ascii.h>
#include <absl/strings/str_replace.h>
#include <absl/strings/str_split.h>
#include <fmt/core.h>

namespace diraraz {
namespace {

// Kept as strings because the last two take more than one byte in UTF-8.
constexpr std::string_view kSpaces[] = {" ", "\t", "\n", "\v", "\f", "\r", "\u00A0", "\u3000"};

absl::string_view View(std::string_view text) { return {text.data(), text.size()}; }

// What a byte adds to the UTF-16 length: a character is counted at its first byte.
int Utf16Units(unsigned char byte) {
  // Continuation bytes look like 10xxxxxx. A lead byte from F0 up begins a character beyond
  // U+FFFF, which UTF-16 writes as a surrogate pair.
  const bool continues = (byte & 0xC0) == 0x80;
  const bool beginsFourBytes = byte >= 0xF0;
  return continues ? 0 : beginsFourBytes ? 2 : 1;
}

constexpr std::string_view kWordJoiner = "\u2060";

// The code point that starts at `at`, and the number of its bytes. The text is our own, so its
// UTF-8 is taken to be well formed.
std::pair<char32_t, std::size_t> CodePointAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // The mask keeps the payload bits of the lead byte. For "ア", E3 82 A2, the size is 3 and the
  // mask 0F, so the point grows from 3 to C2 to 30A2.
  char32_t point = size == 1 ? lead : lead & (0x7F >> size);
  for (std::size_t i = 1; i < size && at + i < text.size(); ++i) {
    point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  }
  return {point, size};
}

// The middle dot "・" stands between words, and a line may end after it.
bool IsKatakana(char32_t c) {
  // The first range stops short of the middle dot, U+30FB. The long vowel mark, U+30FC, is let in
  // so that "データ" stays whole.
  return (c >= U'\u30A1' && c <= U'\u30FA') || c == U'\u30FC' || (c >= U'\uFF66' && c <= U'\uFF9F');
}

bool IsDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'\uFF10' && c <= U'\uFF19'); }

// Control characters count as spaces too, so no joiner is put between a number and a line break.
bool IsSpace(char32_t c) { return c <= U' ' || c == U'\u3000'; }

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  if (text.empty()) return {""};
  return absl::StrSplit(View(text), absl::ByString(View(separator)));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  return absl::StrReplaceAll(View(text), {{View(from), View(to)}});
}

std::string_view Trim(std::string_view text) {
  std::size_t sizeBefore = 0;
  // Removing one kind of space can expose another that this pass has already tried: "\t a" loses
  // its tab in the first pass and its space in the second. The loop ends with a pass that removes
  // nothing.
  do {
    sizeBefore = text.size();
    for (const std::string_view space : kSpaces) {
      if (text.starts_with(space)) text.remove_prefix(space.size());
      if (text.ends_with(space)) text.remove_suffix(space.size());
    }
  } while (text.size() != sizeBefore);
  return text;
}

int Utf16Length(std::string_view text) {
  int length = 0;
  for (const char byte : text) length += Utf16Units(byte);
  return length;
}

std::string_view Utf16Prefix(std::string_view text, int units) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    units -= Utf16Units(text[i]);
    // Units run out only at a character's first byte, so the cut falls between characters. With 2
    // units, "a😀" gives "a".
    if (units < 0) return text.substr(0, i);
  }
  return text;
}

std::string KeepWordsWhole(std::string_view text) {
  std::string kept;
  // Starts as a space so that nothing is joined in front of the first character.
  char32_t before = U' ';
  for (std::size_t at = 0; at < text.size();) {
    const auto [point, size] = CodePointAt(text, at);
    const bool inKatakanaWord = IsKatakana(before) && IsKatakana(point);
    // A digit also holds on to a digit after it, so "10回" gets two joiners.
    if (inKatakanaWord || (IsDigit(before) && !IsSpace(point))) kept += kWordJoiner;
    kept += text.substr(at, size);
    before = point;
    at += size;
  }
  return kept;
}

std::string PercentEncode(std::string_view text) {
  constexpr std::string_view kUnreserved = "-._~";
  std::string encoded;
  for (const char byte : text) {
    // Bytes of a longer character are not ASCII letters, so each is escaped: "あ" becomes
    // %E3%81%82.
    if (absl::ascii_isalnum(byte) || kUnreserved.find(byte) != kUnreserved.npos) {
      encoded += byte;
    } else {
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return encoded;
}

}  // namespace diraraz
