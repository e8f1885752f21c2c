#pragma once

#include "base/record.h"
#include "session/records/message_pack_object_base.h"

namespace diraraz {

// The answer to the claim of a card's reward.
struct MissionBingoJson : MessagePackObjectBase {
  int coin = 0;  // The player's balance after the claim.

  static void Fields(auto& self, auto&& visit) { visit(self.error, self.coin); }
};

}  // namespace diraraz
