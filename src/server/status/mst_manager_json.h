#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "server/rest_data.h"
#include "session/records/event_info.h"
#include "session/records/message_pack_object_base.h"

namespace diraraz {

// How one mode of online play stands.
struct MstManagerDto {
  int platform = 0;
  int mode = 0;           // A `RoomType` or a `DateType`: the two share their rows.
  std::string ver;        // The oldest version of the app that is let in.
  std::string ver_text;   // What an older one is told,
  std::string url;        // and where it is sent for the update.
  std::string band_text;  // A short notice on the entry button.
  int button_off = 0;     // 1 switches the entry button off.
  int maintenance = 0;    // 1 during a maintenance.
  std::string maintenance_text;
  float sleepRestTime = 0;  // The seconds left of the closed hours.

  static void Fields(auto& self, auto&& visit) {
    visit(self.platform, self.mode, self.ver, self.ver_text, self.url, self.band_text,
          self.button_off, self.maintenance, self.maintenance_text, self.sleepRestTime);
  }
};

struct MstManagerJson : MessagePackObjectBase {
  std::vector<MstManagerDto> mstManagerList;
  std::optional<MstManagerDto> mstManagerFriend;
  int punishmentSec = 0;  // How long the player is banned.
  int delaySec = 0;       // A second wait, which counts once the ban is over.
  std::optional<EventInfo> eventInfo;

  RestData restData;

  static void Fields(auto& self, auto&& visit) {
    visit(self.error, SkipNil(self.mstManagerList), self.mstManagerFriend, self.punishmentSec,
          self.delaySec, self.eventInfo);
  }
};

}  // namespace diraraz
