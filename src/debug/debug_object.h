// Marks a scene object that exists only for developers: it shows when its screen is built while the
// debug switch is on, and stays hidden otherwise.
#pragma once

#include "debug/diraraz_debug_manager.h"
#include "platform/ui/node.h"

namespace diraraz {

struct DebugObject {
  static void Mark(const ui::Node& node) { node.SetActive(DirarazDebugManager::DebugMode()); }
};

}  // namespace diraraz
