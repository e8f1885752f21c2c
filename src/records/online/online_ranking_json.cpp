/*
 * Holds the rules that go with the ranking's data: which reward a rank earns, how a player's
 * statistics become a ranking row, and whether that row counts in a given ranking. None of them
 * changes anything but the row being filled.
 */
#include "records/online/online_ranking_json.h"

#include "records/online/tbl_user_online_dto.h"
#include "records/ranking/online_ranking_node.h"
#include "records/ranking/ranking_figures.h"

namespace diraraz {

std::optional<MstPickUpRankingReward> MstPickUpRankingReward::GetReward(
    std::span<const MstPickUpRankingReward> list, int myRank) {
  // Without this an unranked player, with a rank of 0 or less, would match the first row.
  if (myRank <= 0) return std::nullopt;
  // Relies on rows in ascending order of rank. With rows for 1, 3 and 10, rank 2 gets the row for
  // 3, and rank 11 gets nothing.
  const auto found = std::ranges::find_if(
      list, [myRank](const MstPickUpRankingReward& row) { return row.rank >= myRank; });
  if (found == list.end()) return std::nullopt;
  return *found;
}

// Several fields change their names on the way, such as `platform` to `iOS` and `max_winning` to
// `winning`. `id` is not touched and keeps its value.
void OnlineRankingJson::RankingDto::SetData(const TblUserOnlineDto& dto) {
  userId = dto.user_id;
  iOS = dto.platform;
  name = dto.name;
  language = dto.language;
  grade = dto.grade;
  kyoku = dto.total_kyoku;
  winning = dto.max_winning;
  total_tensu = dto.total_tensu;
  total_greatmillionaire = dto.total_greatmillionaire;
  total_millionaire_or_more = dto.total_millionaire_or_more;
  max_tensu = dto.max_tensu;
  average_top = dto.average_top;
  average_rentai = dto.average_rentai;
  average_tensu = dto.average_tensu;
  average_rank = dto.average_rank;
  average_greatmillionaire = dto.average_greatmillionaire;
}

// Counts and points have to be above zero. Rates are cut to whole percents first: 0.9 % becomes 0
// and stays out, 1.5 % becomes 1 and takes part.
bool OnlineRankingJson::RankingDto::CheckEffective(int type) const {
  using enum OnlineRankingNode::RankingType;
  using namespace ranking_figures;
  // A rate under 1 % takes no part.
  const auto rateTakesPart = [](float rate) { return std::floor(Percent(rate)) >= 1; };
  // Tested on the plain number, before the cast, so the switch only sees values from 0 to below
  // `Max`.
  if (type < 0 || type >= static_cast<int>(Max)) return false;
  switch (static_cast<OnlineRankingNode::RankingType>(type)) {
    case _累計ＰＴ:
      return total_tensu > 0;
    case _プレイ数:
      return kyoku > 0;
    case _平均順位:
      return Finite(average_rank) > 0;
    case _大富豪数:
      return total_greatmillionaire > 0;
    case _富豪以上回数:
      return total_millionaire_or_more > 0;
    case _１位率:
      return rateTakesPart(average_top);
    case _２位以上率:
      return rateTakesPart(average_rentai);
    case _最大連勝数:
      return winning > 0;
    case _大富豪率:
      return rateTakesPart(average_greatmillionaire);
    case _平均ＰＴ:
      return Finite(average_tensu) > 0;
    case _最高ＰＴ:
      return max_tensu > 0;
    // Never reached, as the range check has already turned `Max` away.
    case Max:
      break;
  }
  return false;
}

}  // namespace diraraz
