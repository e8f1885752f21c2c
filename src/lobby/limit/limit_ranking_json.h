// The ranking of a score-attack event, with its rewards and the rules behind a score.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "records/online/user_data.h"
#include "session/records/message_pack_object_base.h"

namespace diraraz {

struct TblLimitRankingDto {
  int user_id = 0;
  std::string name;
  int kyoku = 0;
  int max_tensu = 0;

  static void Fields(auto& self, auto&& visit) {
    visit(self.user_id, self.name, self.kyoku, self.max_tensu);
  }
};

// The reward for the ranks behind those of the row before, down to `rank`.
struct MstLimitRankingReward {
  int rank = 0;
  int reward_type = 0;  // 0 for coins.
  int reward_num = 0;

  static void Fields(auto& self, auto&& visit) {
    visit(self.rank, self.reward_type, self.reward_num);
  }
};

struct MstLimitRankingRewardJson {
  std::vector<MstLimitRankingReward> rewardList;
  std::optional<MstLimitRankingReward> reward;  // Won, and not announced yet.
  std::optional<UserData> userData;

  static void Fields(auto& self, auto&& visit) {
    visit(SkipNil(self.rewardList), self.reward, self.userData);
  }
};

struct LimitRankingJson : MessagePackObjectBase {
  std::vector<TblLimitRankingDto> rankingDtoList;  // The best first.
  std::optional<TblLimitRankingDto> myRankingDto;
  int myRank = 0;
  std::optional<MstLimitRankingRewardJson> limitRankingReward;

  static void Fields(auto& self, auto&& visit) {
    visit(self.error, SkipNil(self.rankingDtoList), self.myRankingDto, self.myRank,
          self.limitRankingReward);
  }
};

// The `RuleSet` that a ranked player played with, in text form: as a reply, and as a row.
struct LimitRankingOneJson : MessagePackObjectBase {
  std::string rule;

  static void Fields(auto& self, auto&& visit) { visit(self.error, self.rule); }
};

struct LimitRankingRuleDto {
  std::string rule;

  static void Fields(auto& self, auto&& visit) { visit(self.rule); }
};

}  // namespace diraraz
