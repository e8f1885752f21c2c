#include "base/text.h"

#include <absl/strings/ascii.h>
#include <absl/strings/str_replace.h>
#include <absl/strings/str_split.h>
#include <fmt/core.h>

namespace diraraz {
namespace {

constexpr std::string_view kSpaces[] = {" ", "\t", "\n", "\v", "\f", "\r", "\u00A0", "\u3000"};

absl::string_view View(std::string_view text) { return {text.data(), text.size()}; }

// What a byte adds to the UTF-16 length: a character is counted at its first byte.
int Utf16Units(unsigned char byte) {
  const bool continues = (byte & 0xC0) == 0x80;
  const bool beginsFourBytes = byte >= 0xF0;
  return continues ? 0 : beginsFourBytes ? 2 : 1;
}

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
    if (units < 0) return text.substr(0, i);
  }
  return text;
}

std::string PercentEncode(std::string_view text) {
  constexpr std::string_view kUnreserved = "-._~";
  std::string encoded;
  for (const char byte : text) {
    if (absl::ascii_isalnum(byte) || kUnreserved.find(byte) != kUnreserved.npos) {
      encoded += byte;
    } else {
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return encoded;
}

}  // namespace diraraz
