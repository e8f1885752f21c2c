#pragma once

#include "session/records/message_pack_object_base.h"

namespace diraraz {

// The server's answer to the final points of a score-attack game.
struct LimitResultJson : MessagePackObjectBase {
  int success = 0;   // 1 when they count. Otherwise the event was over.
  int maxTensu = 0;  // The player's best of the event before this game.

  static void Fields(auto& self, auto&& visit) { visit(self.error, self.success, self.maxTensu); }
};

}  // namespace diraraz
