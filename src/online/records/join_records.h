// What the room server says while a player gets into a room.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/save/room_type.h"
#include "online/records/friend_game_setting_data.h"
#include "online/records/room_member.h"

namespace diraraz {

// The answer to joining a public room, and to every request about a friend room.
struct JoinResult {
  diraraz::RoomMember RoomMember;  // The player's own. It has no `RoomId` after a failure.
  // The room's `RuleSet` in text form, or "-1" when a friend room's name or passphrase is taken.
  std::string Rule;
  std::string HostName;    // Who made the friend room that was looked up.
  float TimeLimitSec = 0;  // Until the computer takes the empty seats.

  // The request that this answers, which the app adds by itself.
  std::optional<FriendGameSettingData> friendGameSettingData;

  static void Fields(auto& self, auto&& visit) {
    visit(self.RoomMember, self.Rule, self.HostName, self.TimeLimitSec);
  }
};

// Sent to everybody while a room fills.
struct JoinResponse {
  std::optional<std::vector<RoomMember>> Members;
  int CpuNum = 0;

  static void Fields(auto& self, auto&& visit) { visit(self.Members, self.CpuNum); }
};

// The answer to coming back to a game.
struct ComebackResult {
  diraraz::RoomMember RoomMember;  // It has no `RoomId` when the room is gone.
  std::string Rule;
  diraraz::RoomType RoomType{};
  int CpuNum = 0;

  static void Fields(auto& self, auto&& visit) {
    visit(self.RoomMember, self.Rule, self.RoomType, self.CpuNum);
  }
};

}  // namespace diraraz
