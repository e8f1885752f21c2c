// The windows that the table's journeys run in: the portrait one and a landscape one.
#pragma once

#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "support/driver.h"

namespace diraraz {

inline bool IsLandscape(WindowSize window) { return window.width > window.height; }

// For a test's name, such as "Landscape1280x720".
inline std::string WindowName(WindowSize window) {
  return fmt::format("{}{}x{}", IsLandscape(window) ? "Landscape" : "Portrait", window.width,
                     window.height);
}

inline auto BothLayouts() { return testing::Values(kPortraitWindow, kLandscapeWindow); }

// The gallery draws every screenshot at each of its sizes already, so only the run in the portrait
// window takes them; the others still check the texts and the pictures.
inline void ScreenshotOnce(Driver& app, WindowSize window, std::string_view name) {
  if (IsLandscape(window)) {
    app.CheckTexts();
    app.Draw();
  } else {
    app.Screenshot(name);
  }
}

}  // namespace diraraz
