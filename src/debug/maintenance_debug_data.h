// The modes of online play that a developer wants to see in maintenance, whatever the server says.
// They count from the next load of the service status, and only while the debug switch is on.
#pragma once

#include <set>

#include "lobby/room_type.h"
#include "platform/scene/app_state.h"

namespace diraraz {

struct MaintenanceDebugData {
  static MaintenanceDebugData& Get() { return AppState<MaintenanceDebugData>(); }

  std::set<RoomType> marked;
};

}  // namespace diraraz
