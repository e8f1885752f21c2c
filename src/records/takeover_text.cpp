/*
 * Joins counters into one text and splits such a text back into pairs of position and number.
 */
#include "records/takeover_text.h"

#include "base/numbers.h"
#include "base/text.h"

namespace diraraz {

std::string TakeoverText::Write(int count, const std::function<int(int)>& valueAt) {
  std::vector<int> values;
  for (int position = 0; position < count; ++position) values.push_back(valueAt(position));
  return Join(values, kSplitKey);
}

std::vector<TakeoverText::Content> TakeoverText::StringToListFromat(std::string_view data) {
  std::vector<Content> contents;
  for (int position = 0; const std::string& field : Split(data, kSplitKey)) {
    if (const auto value = ParseInt(field)) contents.push_back({position, *value});
    // Advances for unreadable fields too: the fields 5, x and 7 give position 0 with 5 and
    // position 2 with 7.
    ++position;
  }
  return contents;
}

}  // namespace diraraz
