#pragma once

#include <string>

namespace diraraz {

// One row of the stamp catalogue.
struct MstStampDto {
  int id = 0;  // From 1.
  int sort_id = 0;
  int buy = 0;  // The price in coins. Free when not above 0.
  // -1: everybody owns it. 0: no condition. 1 to 8: unlocked once the `StampRecord` counter of type
  // `category` - 1 reaches `need`. 9: locked.
  int category = 0;
  int need = 0;
  std::string ver;  // The oldest version of the app that lists it.
  int _type = 0;    // The page of the shop: 0 for stamps, 1 for effects.

  static void Fields(auto& self, auto&& visit) {
    visit(self.id, self.sort_id, self.buy, self.category, self.need, self.ver, self._type);
  }
};

}  // namespace diraraz
