#pragma once

#include <optional>
#include <string>

#include "server/fix_rule.h"
#include "session/records/message_pack_object_base.h"

namespace diraraz {

// The current score-attack event.
struct LimitJson : MessagePackObjectBase {
  int eventId = 0;  // Above 0 while an event runs. The event before has the id before.
  int coin = 0;
  std::string name;
  int rankingCheck = 0;  // 1 when the event before may have a reward to announce.
  std::string startDateTimeString;
  std::string endDateTimeString;
  std::optional<FixRule> fixRule;
  int ban = 0;
  int ban_name_check = 0;  // 1 when the player has to choose another name.

  static void Fields(auto& self, auto&& visit) {
    visit(self.error, self.eventId, self.coin, self.name, self.rankingCheck,
          self.startDateTimeString, self.endDateTimeString, self.fixRule, self.ban,
          self.ban_name_check);
  }
};

}  // namespace diraraz
