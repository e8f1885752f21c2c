#pragma once

#include "platform/scene/signal.h"

namespace diraraz {

// The running app as game code sees it. Pause, focus and quit arrive as `Component` callbacks.
class App {
 public:
  // Ends the app after this frame.
  static void Quit();
  static bool IsQuitting();

  // The Escape key.
  static Signal<>& BackPressed();
};

}  // namespace diraraz
