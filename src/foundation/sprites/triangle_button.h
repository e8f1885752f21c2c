#pragma once

#include <vector>

#include "platform/ui/view.h"

namespace diraraz {

// One of the title's entries into a mode of play. A screen without that entry leaves it empty, and
// one that has it may leave out all but the button.
struct TriangleButton {
  // From one of the title's tiles.
  static TriangleButton Of(const ui::View& tile) {
    const ui::View pop = tile.Child("pop");
    return {.popObject = pop,
            .popText = pop.Label("popText"),
            .button = ui::Button(tile),
            .popFrames = {pop}};
  }

  bool Active() const { return static_cast<bool>(button); }

  ui::Node popObject = {};  // The bubble over the button.
  ui::Label popText = {};
  ui::Button button = {};
  ui::Image icon = {};
  std::vector<ui::Node> popFrames = {};  // The bubble's shapes; each has a `color`.
  bool isActive = false;                 // Whether the way in is open.
};

}  // namespace diraraz
