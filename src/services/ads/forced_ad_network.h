// A developer's override of the ad network that the placements choose. Only the ad tests of the
// developers' settings set it; it holds for every launcher until a rewarded video is next asked
// for, which sets it back.
#pragma once

#include "platform/scene/app_state.h"

namespace diraraz {

enum class ForcedAdNetwork { None = -1, AdMob, Max };

class AdNetworkOverride {
 public:
  static ForcedAdNetwork Get() { return AppState<Override>().network; }
  static void Set(ForcedAdNetwork network) { AppState<Override>().network = network; }

 private:
  struct Override {
    ForcedAdNetwork network = ForcedAdNetwork::None;
  };
};

}  // namespace diraraz
