// How the stand-ins behave in this run. As shipped everything succeeds promptly; a test changes
// that with `SdkScript::Get().fill = false` and the like. Times are seconds of unscaled time.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/scene/app_state.h"

namespace diraraz {

struct SdkScript {
  static SdkScript& Get() { return AppState<SdkScript>(); }

  // Ads

  int readyAdapters = 3;
  bool fill = true;
  double loadSeconds = 0.2;
  // A failure takes a while, or those who try again at once would spin.
  double noFillSeconds = 1;
  bool failToOpen = false;
  // A full-screen ad runs for this long, and a video then gives its reward.
  double playSeconds = 5;
  // Closes a full-screen ad after this long, as the player might.
  std::optional<double> closeAfter;

  // Analytics

  int dependencyStatus = 0;
  std::map<std::string, int> remoteConfig;

  // The install referrer. With none, asking for it throws.
  std::optional<std::string> referrerAnswer = "utm_source=desktop&utm_medium=organic,0,0";
};

}  // namespace diraraz
