// One player's row of the record ranking: the totals of single play, as the player's app uploaded
// them or as the server summed the uploaded rounds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "session/records/message_pack_object_base.h"

namespace diraraz {

struct TblRecordRankingDto {
  std::string name;
  int kyoku = 0;  // Games.
  int round_num = 0;
  int total_tensu = 0;
  int total_top = 0;  // Games, by the final standing.
  int total_second = 0;
  int total_third = 0;
  int total_fourth = 0;
  int total_rentai = 0;            // Games finished first or second.
  int total_greatmillionaire = 0;  // Rounds, by the job with which they ended.
  int total_millionaire = 0;
  int total_poor = 0;
  int total_greatpoor = 0;
  int total_millionaire_or_more = 0;
  int now_winning = 0;  // Games won in a row.
  int max_winning = 0;
  int max_tensu = 0;  // The best final points of one game.

  // Whether the row takes part in a ranking of that type: its figure is above 0. False for a
  // number that is no type.
  bool CheckEffective(int type) const;

  bool operator==(const TblRecordRankingDto&) const = default;

  static void Fields(auto& self, auto&& visit) {
    visit(self.name, self.kyoku, self.round_num, self.total_tensu, self.total_top,
          self.total_second, self.total_third, self.total_fourth, self.total_rentai,
          self.total_greatmillionaire, self.total_millionaire, self.total_poor,
          self.total_greatpoor, self.total_millionaire_or_more, self.now_winning, self.max_winning,
          self.max_tensu);
  }
};

// The answer to a ranking request. The server picks the figure that it ranks by.
struct RecordRankingJson : MessagePackObjectBase {
  std::vector<TblRecordRankingDto> rankingDtoList;  // The best first.
  std::optional<TblRecordRankingDto> myRankingDto;
  int myRank = 0;       // The player's position in the list, from 1; 0 or less: not ranked.
  int rankingType = 0;  // A `RecordRankingNode::RankingType`.

  static void Fields(auto& self, auto&& visit) {
    visit(self.error, SkipNil(self.rankingDtoList), self.myRankingDto, self.myRank,
          self.rankingType);
  }
};

}  // namespace diraraz
