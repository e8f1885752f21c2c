#pragma once

#include <string>

namespace diraraz {

// The envelope of every reply of the game server. A reply's own fields follow from key 1.
struct MessagePackObjectBase {
  std::string error;  // Empty when the call succeeded.

  static void Fields(auto& self, auto&& visit) { visit(self.error); }
};

}  // namespace diraraz
