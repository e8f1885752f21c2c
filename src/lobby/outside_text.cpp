#include "lobby/outside_text.h"

#include "base/text.h"

namespace diraraz {

std::string BoundedText(std::string_view text, int limit) {
  if (limit <= 0) return {};
  if (text.size() <= static_cast<std::size_t>(limit)) return std::string(text);
  // A cheap first cut: no character takes less than one byte.
  const std::string_view head =
      Utf16Prefix(text.substr(0, 4 * static_cast<std::size_t>(limit)), limit);
  if (head.size() == text.size()) return std::string(text);
  return std::string(Utf16Prefix(head, limit - 1)) + "…";
}

}  // namespace diraraz
