// The one switch behind which all developer aids sit, fixed by the build.
//
// Only a build configured with DIRARAZ_DEBUG_TOOLS (the `debug` preset) has the tools, and it
// starts with the switch on; nothing in the app turns it on, and only the tests and the tools' own
// off button write it. Every other build has neither the tools nor a switch to set: `On` is a
// constant false, so the compiler drops what the aids would do and each hook takes its normal way.
#pragma once

#ifdef DIRARAZ_DEBUG_TOOLS
#include "platform/scene/app_state.h"
#endif

namespace diraraz {

#ifdef DIRARAZ_DEBUG_TOOLS
inline constexpr bool kDebugToolsBuilt = true;
#else
inline constexpr bool kDebugToolsBuilt = false;
#endif

class DebugSwitch {
 public:
#ifdef DIRARAZ_DEBUG_TOOLS
  static bool On() { return AppState<State>().on; }
  static void Set(bool on) { AppState<State>().on = on; }

 private:
  struct State {
    bool on = true;
  };
#else
  static constexpr bool On() { return false; }
#endif
};

}  // namespace diraraz
