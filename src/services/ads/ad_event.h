// The six events into which a view turns whatever its network reports.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace diraraz {

class IAdEvent {
 public:
  virtual ~IAdEvent() = default;

  virtual void OnAdLoaded() {}
  virtual void OnAdFailedToLoad() {}
  virtual void OnAdOpening() {}
  virtual void OnAdClosed() {}
  virtual void OnAdLeavingApplication() {}
  virtual void OnAdRewarded() {}
};

// A component that listens. It may stand in a list twice, and so must bear hearing an event twice.
class AdEventBase : public Component, public IAdEvent {};

// Views outlive scenes, so they hold their listeners weakly.
using AdListeners = std::vector<Weak<AdEventBase>>;

// Tells the listeners from the last to the first, and drops those that are gone. One that throws is
// passed over. Changes that a listener makes to the list hold from the next event on.
void ExecuteEvent(AdListeners& listeners, void (IAdEvent::*event)());

// Passes every event on to a list of listeners.
template <class Base>
class AdEventRelay : public Base {
 public:
  void OnAdLoaded() override { ExecuteEvent(listeners_, &IAdEvent::OnAdLoaded); }
  void OnAdFailedToLoad() override { ExecuteEvent(listeners_, &IAdEvent::OnAdFailedToLoad); }
  void OnAdOpening() override { ExecuteEvent(listeners_, &IAdEvent::OnAdOpening); }
  void OnAdClosed() override { ExecuteEvent(listeners_, &IAdEvent::OnAdClosed); }
  void OnAdLeavingApplication() override {
    ExecuteEvent(listeners_, &IAdEvent::OnAdLeavingApplication);
  }
  void OnAdRewarded() override { ExecuteEvent(listeners_, &IAdEvent::OnAdRewarded); }

 protected:
  AdListeners listeners_;
};

}  // namespace diraraz
