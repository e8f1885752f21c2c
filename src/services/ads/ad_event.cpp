#include "services/ads/ad_event.h"

namespace diraraz {

void ExecuteEvent(AdListeners& listeners, void (IAdEvent::*event)()) {
  std::erase_if(listeners, [](const Weak<AdEventBase>& listener) { return !listener; });
  const AdListeners lastFirst(listeners.rbegin(), listeners.rend());
  for (const Weak<AdEventBase>& listener : lastFirst) {
    try {
      if (listener) (listener.Get()->*event)();
    } catch (...) {
      // A listener's failure is its own: it reaches neither the others nor the network.
    }
  }
}

}  // namespace diraraz
