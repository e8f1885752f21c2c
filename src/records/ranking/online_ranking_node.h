// The kinds of online ranking, each with its name, the figure that it ranks by and that figure's
// text.
#pragma once

#include <string>

#include "records/online/online_ranking_json.h"

namespace diraraz {

class OnlineRankingNode {
 public:
  // The numbers are sent to the server and come back in the lobby record. A member's name, less
  // the underscore, is what the player reads.
  enum class RankingType {
    _累計ＰＴ,
    _プレイ数,
    _平均順位,
    _大富豪数,
    _富豪以上回数,
    _１位率,
    _２位以上率,
    _最大連勝数,
    _大富豪率,
    _平均ＰＴ,
    _最高ＰＴ,
    Max,
  };

  // A number that is no kind gives its digits.
  static std::string GetRankingTypeName(int index);

  // The figure of the row for that kind, with its unit. A figure that is not finite shows as 0.
  static std::string GetPointText(int type, const OnlineRankingJson::RankingDto& dto);

  // "-" for a rank of 0 or less.
  static std::string GetRankString(int rank);
};

}  // namespace diraraz
