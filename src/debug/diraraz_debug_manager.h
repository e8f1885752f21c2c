// The one switch behind which all developer aids sit. The build sets it: it is on only in a build
// configured with DIRARAZ_DEBUG_TOOLS (the `debug` preset), and nothing in the app turns it on.
#pragma once

#include "platform/scene/app_state.h"

namespace diraraz {

#ifdef DIRARAZ_DEBUG_TOOLS
inline constexpr bool kDebugToolsBuilt = true;
#else
inline constexpr bool kDebugToolsBuilt = false;
#endif

class DirarazDebugManager {
 public:
  static bool DebugMode() { return AppState<Switch>().on; }
  // Tests set it; the app only ever turns it off.
  static void SetDebugMode(bool on) { AppState<Switch>().on = on; }

 private:
  struct Switch {
    bool on = kDebugToolsBuilt;
  };
};

}  // namespace diraraz
