#pragma once

namespace diraraz {

// What the app has for a screen is its window.
struct Display {
  static Display Current();

  int width = 0;  // In pixels.
  int height = 0;
};

}  // namespace diraraz
