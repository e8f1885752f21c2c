#pragma once

#include <optional>

#include "engine/kyoku_init.h"

namespace diraraz {

// The save of an interrupted score-attack game, which is good for as long as its event runs.
struct LimitKyokuInit {
  int eventId = 0;
  std::optional<KyokuInit> kyokuInit;

  static void Fields(auto& self, auto&& visit) { visit(self.eventId, self.kyokuInit); }
};

}  // namespace diraraz
