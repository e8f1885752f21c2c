// What the room server says while a round is played.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "engine/command.h"
#include "engine/kyoku_init.h"
#include "online/records/room_member.h"

namespace diraraz {

enum class KyokuState { Ready, Playing, NextKyokuWait, Shukyoku };

// The round to play, with its moves so far. Times are in seconds.
struct GamePack {
  std::optional<KyokuInit> kyokuInit;
  KyokuState State = KyokuState::Ready;
  float DefaultUserHaveTime = 0;  // The reserve with which each member starts a round.
  float OnePlayTime = 0;          // What a turn may take before it draws on the reserve.
  float OnePlayUseHaveTime = 0;   // The most that one turn may draw.
  std::optional<std::vector<RoomMember>> Members;

  static void Fields(auto& self, auto&& visit) {
    visit(self.kyokuInit, self.State, self.DefaultUserHaveTime, self.OnePlayTime,
          self.OnePlayUseHaveTime, self.Members);
  }
};

// The moves that the server has accepted, in its order and with the player's own among them.
struct ActResponse {
  std::optional<std::vector<RoomMember>> Members;
  std::vector<Command> CommandList;

  static void Fields(auto& self, auto&& visit) { visit(self.Members, SkipNil(self.CommandList)); }
};

struct StampResponse {
  int PlayerId = 0;
  int StampId = 0;

  static void Fields(auto& self, auto&& visit) { visit(self.PlayerId, self.StampId); }
};

// One move in text form.
struct CommandList {
  std::string Command;

  static void Fields(auto& self, auto&& visit) { visit(self.Command); }
};

}  // namespace diraraz
