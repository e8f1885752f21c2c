#include "platform/scene/app_state.h"

#include <vector>

namespace diraraz {
namespace {

std::vector<void (*)()>& Destroyers() {
  static std::vector<void (*)()> destroyers;
  return destroyers;
}

}  // namespace

void detail::AtAppStateReset(void (*destroy)()) { Destroyers().push_back(destroy); }

void ResetAppState() {
  // A destructor may bring other state back to life, which then joins the list again.
  while (!Destroyers().empty()) {
    const auto destroy = Destroyers().back();
    Destroyers().pop_back();
    destroy();
  }
}

}  // namespace diraraz
