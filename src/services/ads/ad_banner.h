// The banner in the strip at the top of every screen. The root holds it, and the title turns it on.
#pragma once

#include "services/ads/ad_launcher.h"
#include "services/ads/ad_manager_listener.h"

namespace diraraz {

class AdBanner : public Owner, public Singleton<AdBanner> {
 public:
  AdBanner();

  // A banner that is turned on before the placement list has arrived appears when it has. Without a
  // root nothing happens.
  static void SetAdBanner(bool active);

 private:
  bool listLoaded_ = false;
  AdManagerListener listener_{/*loadedDestroy=*/true};
  AdLauncher launcher_{AdLauncher::Setup::Banner()};
};

}  // namespace diraraz
