/*
 * Turns a run of numbers into one separated text and back, with an item's place in the text as its
 * only label.
 */
#include "foundation/save/backup_text.h"

#include "base/numbers.h"
#include "base/text.h"

namespace diraraz {

std::string BackupText(int count, const std::function<int(int)>& valueAt) {
  std::vector<int> values;
  for (int position = 0; position < count; ++position) values.push_back(valueAt(position));
  return Join(values, kSplitKey);
}

std::vector<BackupValue> StringToListFromat(std::string_view data, int count) {
  const std::vector<std::string> items = Split(data, kSplitKey);
  std::vector<BackupValue> values;
  // With `count` 3, the items 5, x and 7 give {0, 5} and {2, 7}; a shorter text just yields fewer
  // values.
  for (int position = 0; position < count && position < std::ssize(items); ++position) {
    if (const auto value = ParseInt(items[position])) values.push_back({position, *value});
  }
  return values;
}

}  // namespace diraraz
