#pragma once

#include <vector>

#include "base/record.h"
#include "economy/incentives/incentive_dto.h"
#include "session/records/message_pack_object_base.h"

namespace diraraz {

// The incentive records of every spot. Each stands on its own, so a row that does not read, say
// for a date out of range, is left out and the others still count.
struct IncentiveJson : MessagePackObjectBase {
  std::vector<IncentiveDto> incentiveList;

  static void Fields(auto& self, auto&& visit) {
    visit(self.error, SkipUnreadable(self.incentiveList));
  }
};

}  // namespace diraraz
