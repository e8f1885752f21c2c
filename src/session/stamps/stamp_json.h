#pragma once

#include <vector>

#include "base/record.h"
#include "session/records/message_pack_object_base.h"
#include "session/stamps/mst_stamp_dto.h"

namespace diraraz {

// The stamp catalogue, and which of it the player owns.
struct StampJson : MessagePackObjectBase {
  std::vector<MstStampDto> stampList;
  std::vector<int> bitList;  // Bit (id - 1) % 32 of word (id - 1) / 32 is set for an owned stamp.
  int result = 0;            // How a purchase went.

  static void Fields(auto& self, auto&& visit) {
    visit(self.error, SkipNil(self.stampList), self.bitList, self.result);
  }
};

}  // namespace diraraz
