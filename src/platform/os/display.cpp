/*
 * Scales the window's size by its device pixel ratio: 1280x720 at 1.5 gives 1920x1080.
 */
#include "platform/os/display.h"

#include "platform/ui/quick/window.h"

namespace diraraz {

Display Display::Current() {
  const ui::Window& window = ui::Window::Current();
  const QSize pixels = window.size() * window.effectiveDevicePixelRatio();
  return {pixels.width(), pixels.height()};
}

}  // namespace diraraz
