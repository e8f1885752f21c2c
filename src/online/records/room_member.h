#pragma once

#include <optional>
#include <string>

#include "online/records/game_status.h"

namespace diraraz {

// One seat of a room.
struct RoomMember {
  static constexpr int kNoSeat = -1;

  std::string RoomId;  // Empty for a member of no room.
  int Grade = 0;
  int PlayerId = 0;  // The seat.
  std::string Name;  // Another player's text: never to be shown as markup.
  std::optional<GameStatus> gameStatus;

  // These are known to the room server only, and do not travel.
  std::string GenerateId;
  int Platform = -1;
  int UserId = -1;
  std::string Ver;
  int EventId = -1;
  int DailyTicket = -1;

  // The member that stands for the player until a join succeeds.
  static RoomMember Create(std::string roomId = {});

  // The same member at another seat. One without a name is called after the seat.
  static RoomMember Create(RoomMember member, int playerId);

  static std::string ConvertMemberId(const std::string& generateId, int platform);
  std::string MemberId() const { return ConvertMemberId(GenerateId, Platform); }

  // True for a member made by `Create()`, and false for one that was received.
  bool IsDefault() const { return UserId == 0; }

  static void Fields(auto& self, auto&& visit) {
    visit(self.RoomId, self.Grade, self.PlayerId, self.Name, self.gameStatus);
  }
};

}  // namespace diraraz
