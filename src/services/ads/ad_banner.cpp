/*
 * Remembers that the placement list has arrived, so that a banner turned off and on again can
 * activate its launcher at once, without a second loaded event.
 */
#include "services/ads/ad_banner.h"

namespace diraraz {

AdBanner::AdBanner() : Singleton(this) {
  listener_.SetEnabled(false);
  listener_.loaded.Subscribe(*this, [this] {
    listLoaded_ = true;
    launcher_.SetActive(true);
  });
}

void AdBanner::SetAdBanner(bool active) {
  const Weak<AdBanner> banner = Instance();
  if (!banner) return;
  banner->listener_.SetEnabled(active);
  banner->launcher_.SetActive(active && banner->listLoaded_);
}

}  // namespace diraraz
