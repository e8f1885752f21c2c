#include "base/base64.h"

#include <absl/strings/escaping.h>

namespace diraraz {

std::string ToBase64(std::string_view bytes) {
  return absl::Base64Escape({bytes.data(), bytes.size()});
}

std::optional<std::string> FromBase64(std::string_view text) {
  // The library takes a full stop for padding and a NUL for the end of the text.
  if (text.find_first_of(std::string_view(".\0", 2)) != text.npos) return std::nullopt;
  std::string bytes;
  if (!absl::Base64Unescape({text.data(), text.size()}, &bytes)) return std::nullopt;
  return bytes;
}

}  // namespace diraraz
