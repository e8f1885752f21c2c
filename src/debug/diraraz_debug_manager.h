// The one switch behind which all developer aids sit. It is off as shipped, and nothing in the app
// turns it on.
#pragma once

#include "platform/scene/app_state.h"

namespace diraraz {

class DirarazDebugManager {
 public:
  static bool DebugMode() { return AppState<Switch>().on; }
  static void SetDebugMode(bool on) { AppState<Switch>().on = on; }

 private:
  struct Switch {
    bool on = false;
  };
};

}  // namespace diraraz
