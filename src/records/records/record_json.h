#pragma once

#include <optional>
#include <string>

#include "session/records/message_pack_object_base.h"

namespace diraraz {

// The player's online record as the server keeps it.
struct RecordJson : MessagePackObjectBase {
  std::optional<std::string> record;  // The counters, in the text of the cloud save.

  static void Fields(auto& self, auto&& visit) { visit(self.error, self.record); }
};

}  // namespace diraraz
