#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/mission_type.h"
#include "session/records/group_battle_info.h"

namespace diraraz {

// What the room server says at the end of each round.
struct ResultResponse {
  struct ExtraCounters {
    int play_count = 0;
    int need_play = 0;

    static void Fields(auto& self, auto&& visit) { visit(self.play_count, self.need_play); }
  };

  std::string Result;  // At the end of the game, the text of an `OnlineResult`.
  float NextRoundWaitTime = 0;
  bool Shukyoku = false;                   // The game is over.
  std::vector<float> DisconnectHandCount;  // By seat, what was played while it was away.
  // By seat. The order of a seat's missions is the order in which they are shown.
  MissionCounts MissionCount;
  HandCounts HandCount;     // By seat, the moves made in the game.
  int FreeFriendStamp = 0;  // The games with free stamps that a first friend game brings.
  std::optional<diraraz::GroupBattleInfo> GroupBattleInfo;
  std::optional<ExtraCounters> extraCounters;

  static void Fields(auto& self, auto&& visit) {
    visit(self.Result, self.NextRoundWaitTime, self.Shukyoku, self.DisconnectHandCount,
          self.MissionCount, self.HandCount, self.FreeFriendStamp, self.GroupBattleInfo,
          self.extraCounters);
  }
};

}  // namespace diraraz
