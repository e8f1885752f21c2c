#pragma once

#include <vector>

#include "platform/ui/controls.h"

namespace diraraz {

// One of the title's entries into a mode of play. A screen without that entry leaves it empty, and
// one that has it may leave out all but the button.
struct TriangleButton {
  bool Active() const { return static_cast<bool>(button); }

  ui::Node popObject = {};  // The bubble over the button.
  ui::Label popText = {};
  ui::Button button = {};
  ui::Image icon = {};
  std::vector<ui::Node> popFrames = {};  // The bubble's shapes; each has a `color`.
  bool isActive = false;                 // Whether the way in is open.
};

}  // namespace diraraz
