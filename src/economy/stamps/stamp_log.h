// The stamps that the player has sent, oldest first, which put the palette in order: the latest
// first, the others after them by id.
#pragma once

#include <string_view>
#include <vector>

namespace diraraz {

class StampLog {
 public:
  static constexpr std::string_view StampLogDataSave = "StampLogDataSave";
  static constexpr std::string_view SplitChar = "_";
  // Adding the entry that would make this many drops the oldest, so the log keeps one fewer.
  static constexpr int SaveMax = 30;

  // A log that does not read is dropped as a whole, and the next entry starts it afresh.
  static std::vector<int> Load();
  static void Add(int id);

  // A sorted copy: the latest sent first, then the rest by ascending id.
  static std::vector<int> SortByLog(const std::vector<int>& ids);

  // The shop's new mark of a stamp, which only moves forward.
  enum class StampShopFragType {
    First,    // Not yet seen in the open shop.
    Release,  // Seen once.
    End,
  };
  static StampShopFragType GetFragType(int id);
  static void SetFragType(int id, StampShopFragType type);
};

}  // namespace diraraz
