// What the results of an endless game leave for the rules screen.
#pragma once

#include "platform/scene/app_state.h"

namespace diraraz {

struct EndlessState {
  static EndlessState& Get() { return AppState<EndlessState>(); }

  // The result shown last ended a set of an endless game.
  bool IsEndlessMode = false;

  // The next set is on offer, and starting a new game would lose it: ask first, then clear this.
  bool IsEndlessModeResetCaution = false;
};

}  // namespace diraraz
