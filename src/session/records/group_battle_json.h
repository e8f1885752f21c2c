// The score event, in which the players of a group compete with their best games. The server does
// all the grouping, scoring and paying.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "session/records/group_battle_info.h"

namespace diraraz {

struct MstGroupBattleDto {
  int need_play = 0;  // The games to play before one is placed in a group.
  std::string end_datetime;

  static void Fields(auto& self, auto&& visit) { visit(self.need_play, self.end_datetime); }
};

struct MstGroupBattleRewardDto {
  // In a table, the last rank that the row covers. In a reward that was won, above 0.
  int rank = 0;
  int item_id = 0;
  int item_volume = 0;

  static void Fields(auto& self, auto&& visit) { visit(self.rank, self.item_id, self.item_volume); }
};

struct GroupBattleData {
  std::optional<MstGroupBattleDto> mstGroupBattle;
  std::optional<GroupBattleInfo> groupBattleInfo;
  std::vector<MstGroupBattleRewardDto> rewardList;
  std::optional<MstGroupBattleRewardDto> getReward;

  static void Fields(auto& self, auto&& visit) {
    visit(self.mstGroupBattle, self.groupBattleInfo, SkipNil(self.rewardList), self.getReward);
  }
};

struct GroupBattleJson {
  std::optional<GroupBattleData> currentData;
  std::optional<GroupBattleData> oldData;

  static void Fields(auto& self, auto&& visit) { visit(self.currentData, self.oldData); }
};

}  // namespace diraraz
