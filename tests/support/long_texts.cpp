/*
 * Makes an outside text of at least two megabytes and finds the longest text on the screen, so
 * that a test can compare the two.
 */
#include "support/long_texts.h"

#include <algorithm>

#include "base/text.h"
#include "support/sight.h"

namespace diraraz {

std::string HugeText(std::string_view line) {
  std::string text;
  while (text.size() < (2 << 20)) text.append(line).append("\n");
  return text;
}

int LongestShownText(std::string_view part) {
  int longest = 0;
  for (const std::string& text : sight::Texts()) {
    // An empty `part` is found in every text.
    if (text.find(part) != std::string::npos) longest = std::max(longest, Utf16Length(text));
  }
  return longest;
}

}  // namespace diraraz
