// How a row of counters travels in the cloud save: decimal numbers, joined by a rare character.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace diraraz {

class TakeoverText {
 public:
  static constexpr std::string_view kSplitKey = "\u2187";

  struct Content {
    int position;
    int value;
  };

  // The counters at positions 0 to `count` - 1.
  static std::string Write(int count, const std::function<int(int position)>& valueAt);

  // The fields that are numbers. Any other field is left out, but keeps its position.
  static std::vector<Content> StringToListFromat(std::string_view data);
};

}  // namespace diraraz
