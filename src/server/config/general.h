// Loads the remote configuration, which the title does at each visit. The rows go to
// `RemoteSettings`, to the tuning of online play and to the titles of the online rule pages.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/owner.h"

namespace diraraz {

// How the newest load stands.
struct General {
  // The rows apply whether or not the owner is still there. Of loads that overlap, only the first
  // reply applies. `result` is called however the load ends: the title's pop-ups wait for it.
  static void Load(const Owner& owner, std::function<void(const General&)> result = {});

  bool ShowFlg = false;  // The rows have been applied.
  std::string Error;     // Set when the call failed.
};

}  // namespace diraraz
