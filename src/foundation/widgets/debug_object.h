// Marks a scene object that exists only for developers: it shows when its screen is built while the
// debug switch is on, and stays hidden otherwise.
#pragma once

#include <algorithm>
#include <vector>

#include "foundation/settings/debug_switch.h"
#include "platform/scene/app_state.h"
#include "platform/ui/node.h"

namespace diraraz {

class DebugObject {
 public:
  static void Mark(const ui::Node& node) {
    const bool shown = DebugSwitch::On();
    node.SetActive(shown);
    std::vector<ui::Node>& hidden = AppState<Hidden>().nodes;
    std::erase_if(hidden, [&node](const ui::Node& kept) { return !kept || kept == node; });
    if (!shown) hidden.push_back(node);
  }

  // The objects that were marked with the switch off and still exist. None of them may show.
  static const std::vector<ui::Node>& MarkedHidden() {
    std::vector<ui::Node>& hidden = AppState<Hidden>().nodes;
    std::erase_if(hidden, [](const ui::Node& kept) { return !kept; });
    return hidden;
  }

 private:
  struct Hidden {
    std::vector<ui::Node> nodes;
  };
};

}  // namespace diraraz
