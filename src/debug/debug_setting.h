// A developer's override of the ad network that the placements choose. It holds for every launcher
// until a rewarded video is next asked for.
#pragma once

#include "platform/scene/app_state.h"

namespace diraraz {

enum class ForcedAdNetwork { None = -1, AdMob, Max };

class DebugSetting {
 public:
  static ForcedAdNetwork ForceAdSet() { return AppState<Override>().network; }
  static void SetForceAdSet(ForcedAdNetwork network) { AppState<Override>().network = network; }

 private:
  struct Override {
    ForcedAdNetwork network = ForcedAdNetwork::None;
  };
};

}  // namespace diraraz
