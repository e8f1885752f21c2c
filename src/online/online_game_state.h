// What outlasts an online table: whether online play is open, whether the table is behind the
// room, the last game's room and result, the room's turn times, and whose stamps the player has
// muted. The online table (`OnlineGameManager`) has these as its statics; the title, the homes and
// the room connection, which stand below the table, reach them here.
#pragma once

#include <optional>
#include <string>

#include "online/online_result.h"

namespace diraraz {

class OnlineGameState {
 public:
  // The room's times, in seconds. The online table sets them when a round starts.
  struct Limits {
    float defaultUserHaveTime = 20;   // The reserve at the start of a game.
    float onePlayTime = 3;            // What a turn has before it draws on the reserve.
    float onePlayUseHaveTime = 6.5f;  // The most that one turn may draw.
  };
  static Limits& RoomLimits();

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
