#pragma once

#include "platform/scene/component.h"
#include "platform/scene/signal.h"
#include "services/ads/ad_manager.h"

namespace diraraz {

// Tells, in every frame in which it is enabled, that ads can be opened now or never will be.
class AdManagerListener : public Component {
 public:
  // With `loadedDestroy` it tells only once.
  explicit AdManagerListener(bool loadedDestroy) : loadedDestroy_(loadedDestroy) {}

  Signal<> loaded;
  Signal<> failedToLoad;

 private:
  void Update() override {
    const bool failed = AdManager::Status() == AdStatus::FailedToLoad;
    const bool ready = AdManager::Status() == AdStatus::Loaded && AdManager::IsAdmobInitialized();
    if (spent_ || !(failed || ready)) return;
    spent_ = loadedDestroy_;
    (failed ? failedToLoad : loaded).Emit();
  }

  bool loadedDestroy_;
  bool spent_ = false;
};

}  // namespace diraraz
