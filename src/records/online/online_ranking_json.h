// The online ranking of a room: the ranked players, the player's own row and rank, and the rewards
// of the pick-up ranking.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/record.h"
#include "records/online/user_data.h"
#include "session/records/message_pack_object_base.h"

namespace diraraz {

struct TblUserOnlineDto;

// The reward for the ranks after those of the row before, down to `rank`.
struct MstPickUpRankingReward {
  int rank = 0;
  int reward_type = 0;  // 0 for coins.
  int reward_num = 0;

  // The first row that covers `myRank`; nothing for a rank of 0 or less, or one past every row.
  static std::optional<MstPickUpRankingReward> GetReward(
      std::span<const MstPickUpRankingReward> list, int myRank);

  bool operator==(const MstPickUpRankingReward&) const = default;

  static void Fields(auto& self, auto&& visit) {
    visit(self.rank, self.reward_type, self.reward_num);
  }
};

struct MstPickUpRankingRewardJson {
  std::vector<MstPickUpRankingReward> prl;   // By rank, the best first.
  std::optional<MstPickUpRankingReward> pr;  // What the player has won.
  std::optional<UserData> ud;

  static void Fields(auto& self, auto&& visit) { visit(SkipNil(self.prl), self.pr, self.ud); }
};

struct OnlineRankingJson : MessagePackObjectBase {
  // One player's figures in a ranking. The rates are fractions of 1.
  struct RankingDto {
    std::int64_t id = 0;
    int userId = 0;
    int iOS = 0;  // The player's platform.
    std::string name;
    std::string language;
    int grade = 0;
    int kyoku = 0;    // Games.
    int winning = 0;  // The longest run of games won.
    int total_tensu = 0;
    int total_greatmillionaire = 0;
    int total_millionaire_or_more = 0;
    int max_tensu = 0;
    float average_top = 0;
    float average_rentai = 0;  // Games finished first or second.
    float average_tensu = 0;
    float average_rank = 0;
    float average_greatmillionaire = 0;

    // Takes the figures of the player's statistics.
    void SetData(const TblUserOnlineDto& dto);

    // Whether the row takes part in the ranking of that type. False for a number that is none.
    bool CheckEffective(int type) const;

    static void Fields(auto& self, auto&& visit) {
      visit(self.id, self.userId, self.iOS, self.name, self.language, self.grade, self.kyoku,
            self.winning, self.total_tensu, self.total_greatmillionaire,
            self.total_millionaire_or_more, self.max_tensu, self.average_top, self.average_rentai,
            self.average_tensu, self.average_rank, self.average_greatmillionaire);
    }
  };

  std::vector<RankingDto> rankingDtoList;  // The first place first.
  std::optional<RankingDto> myRankingDto = RankingDto();
  int myRank = 0;  // 0 or less: not ranked.
  std::optional<MstPickUpRankingRewardJson> pr = MstPickUpRankingRewardJson();

  static void Fields(auto& self, auto&& visit) {
    visit(self.error, SkipNil(self.rankingDtoList), self.myRankingDto, self.myRank, self.pr);
  }
};

}  // namespace diraraz
