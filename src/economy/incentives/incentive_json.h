#pragma once

#include <vector>

#include "base/record.h"
#include "economy/incentives/incentive_dto.h"
#include "server/message_pack_object_base.h"

namespace diraraz {

// The incentive records of every spot.
struct IncentiveJson : MessagePackObjectBase {
  std::vector<IncentiveDto> incentiveList;

  static void Fields(auto& self, auto&& visit) { visit(self.error, SkipNil(self.incentiveList)); }
};

}  // namespace diraraz
