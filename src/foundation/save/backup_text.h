// The lists of numbers that the cloud save carries as texts. A number's position says what it is.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace diraraz {

inline constexpr std::string_view kSplitKey = "\u2187";   // Between items.
inline constexpr std::string_view kSplitKey2 = "\u2182";  // Between groups of items.

struct BackupValue {
  int position;
  int value;
};

// The text of the numbers at positions 0 to `count` - 1.
std::string BackupText(int count, const std::function<int(int position)>& valueAt);

// The numbers among the first `count` items. An item that is no number is left out, and the others
// keep their positions.
std::vector<BackupValue> StringToListFromat(std::string_view data, int count);

}  // namespace diraraz
