// Copies the player's data to the server and back. It goes up whenever the app is minimised or
// quits. It comes down when the server says at the start that a restore is pending, and with a
// takeover from another device (see `DeviceChengeController`). Nothing here shows a failure.
#pragma once

#include <functional>
#include <optional>

#include "server/takeover/save_json.h"

namespace diraraz {

class CloudSave {
 public:
  // Uploads. `result` hears whether that worked; the caller binds it to its owner.
  static void RecordSaveServer(std::function<void(bool)> result = {});

  // Asks whether a restore is pending, and if so carries it out.
  static void GetUserRestore();

  // Replaces the local data, if there is a save, and tells the server that the restore is over.
  static void Restore(const std::optional<TblUserSaveDto>& dto);

  // Reloads the title shortly, if that is the scene, so that it shows the replaced data.
  static void LoadTitle();
};

}  // namespace diraraz
