// Whether online play is open, as the server last said. A mode that has no row is closed, and so is
// every mode before the first load and after a failed one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/save/room_type.h"
#include "platform/scene/owner.h"
#include "server/status/mst_manager_json.h"

namespace diraraz {

class MstManager {
 public:
  static constexpr std::string_view Error = "通信エラー";

  // What a question is about: a room type or a stage of the month. `RoomType::Max` stands for the
  // four public room types together. It is closed only when they all are, and has the first text
  // that one of the closed ones gives.
  struct Mode {
    Mode(RoomType room) : type(room) {}
    Mode(DateType stage) : type(static_cast<RoomType>(stage)) {}

    RoomType type;
  };

  // Replaces the status, whether or not the owner is still there. `result` gets the empty text, or
  // `Error` after a failure.
  static void Load(const Owner& owner, std::function<void(std::string_view error)> result = {});

  static const std::optional<MstManagerJson>& Status();

  // A developer's tool may change each status that arrives, before it is kept. Only a build with
  // the tools registers one, and it counts only while their switch is on.
  static void SetArrivalHook(std::function<void(MstManagerJson& status)> hook);

  // The seconds for which the player is still barred from online play.
  static float GetPunishmentSec();

  // Whether this version of the app is too old. The link is the server's: use `OpenWebUrl`.
  static bool IsVersionUp(Mode mode);
  static std::string VersionText(Mode mode);
  static std::string UpdateURL(Mode mode);

  static bool IsButtonOff(RoomType room);
  static std::string BandText(RoomType room);  // Given for an open mode too.

  static bool IsMaintenance(Mode mode);
  static std::string MaintenanceText(Mode mode);

  // The seconds until a public room wakes. The friend rooms never sleep, nor does play as a whole.
  static float SleepRestTime(Mode mode);
};

}  // namespace diraraz
