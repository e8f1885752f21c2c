// The modes of online play that a developer wants to see in maintenance, whatever the server says.
// They count from the next load of the service status, and only while the debug switch is on.
#pragma once

#include <array>
#include <set>
#include <string>

#include "foundation/save/room_type.h"
#include "platform/scene/app_state.h"
#include "server/status/mst_manager_json.h"

namespace diraraz {

struct MaintenanceDebugData {
  // The modes that can be marked, in the order in which they are listed.
  static constexpr std::array kRooms{RoomType::a, RoomType::b, RoomType::c, RoomType::d,
                                     RoomType::Friend};

  static MaintenanceDebugData& Get() { return AppState<MaintenanceDebugData>(); }

  // One "True" or "False" a mode, in the order of `kRooms`: equal texts, equal marks.
  std::string GetHash() const {
    std::string hash;
    for (const RoomType room : kRooms) {
      if (!hash.empty()) hash += ',';
      hash += marked.contains(room) ? "True" : "False";
    }
    return hash;
  }

  void Mark(RoomType room, bool inMaintenance) {
    if (inMaintenance) {
      marked.insert(room);
    } else {
      marked.erase(room);
    }
  }

  // Closes the marked modes in a status that has come from the server. A status without a list of
  // rooms is left as it is.
  void Simulate(MstManagerJson& status) const {
    const auto closeIfMarked = [this](MstManagerDto& row, RoomType room) {
      if (!marked.contains(room)) return;
      row.band_text = "【ﾒﾝﾃﾅﾝｽ】14:00～15:00";
      row.button_off = 1;
      row.maintenance = 1;
      row.maintenance_text = "ただいまメンテナンス中です。\n終了までしばらくお待ち下さい。";
    };
    if (status.mstManagerList.empty()) return;
    for (MstManagerDto& row : status.mstManagerList) closeIfMarked(row, RoomType{row.mode});
    if (status.mstManagerFriend) closeIfMarked(*status.mstManagerFriend, RoomType::Friend);
  }

  std::set<RoomType> marked;
};

}  // namespace diraraz
