// Base64 with the standard alphabet and padding, without line breaks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace diraraz {

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace diraraz
