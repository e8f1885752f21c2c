/*
 * Holds the player's own scores and rank beside the rows of the ranking, each struct handing its
 * fields to a visitor in a fixed order.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"

namespace diraraz {

// The player's standing in the score event.
struct GroupBattleInfo {
  struct MyData {
    std::vector<int> scores;  // Of the player's best games.
    int rank = 0;

    static void Fields(auto& self, auto&& visit) { visit(self.scores, self.rank); }
  };

  struct RankingData {
    std::string name;
    int grade = 0;
    int rank = 0;
    int score = 0;

    static void Fields(auto& self, auto&& visit) {
      visit(self.name, self.grade, self.rank, self.score);
    }
  };

  // Stays empty when there is no standing, which differs from a rank of 0.
  std::optional<MyData> myData;
  std::vector<RankingData> rankingDatas;

  static void Fields(auto& self, auto&& visit) { visit(self.myData, SkipNil(self.rankingDatas)); }
};

}  // namespace diraraz
