// What outlasts an online table: whether online play is open, the last game's room and result, and
// whose stamps the player has muted.
#pragma once

#include <optional>
#include <string>

#include "online/online_result.h"

namespace diraraz {

class OnlineGameManager {
 public:
  // As the title last heard from the server.
  static bool OnlineActive();
  static void SetOnlineActive(bool active);

  // The table is catching up with the server, or has lost it.
  static bool IsLate();
  static void SetLate(bool late);

  static const std::string& LastRoomID();
  static void SetLastRoomID(std::string roomId);

  // Of the last game that was finished. An online table clears it when it starts.
  static const std::optional<diraraz::OnlineResult>& OnlineResult();
  static void SetOnlineResult(std::optional<diraraz::OnlineResult> result);

  // Kept in the preferences, so that it holds for a game that is resumed after a restart.
  static bool GetStampMutePlayer(int playerId);
  static void SetStampMutePlayer(int playerId, bool value);
  static void ResetStampMutePlayer();
};

}  // namespace diraraz
