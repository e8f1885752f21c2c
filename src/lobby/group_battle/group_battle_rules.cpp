/*
 * Works out the score event's order, marks, scroll position and texts from the records. The
 * functions keep no state, and apart from `SortByRank`, which reorders its argument, they leave
 * their input as it is. A rank below 1 counts as no rank throughout.
 */
#include "lobby/group_battle/group_battle_rules.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "base/date_time.h"

namespace diraraz::GroupBattleRules {

void SortByRank(std::vector<GroupBattleInfo::RankingData>& rows) {
  std::ranges::stable_sort(rows, std::less{}, &GroupBattleInfo::RankingData::rank);
}

int MyRank(const GroupBattleInfo& info) {
  return info.myData && info.myData->rank >= 1 ? info.myData->rank : 0;
}

// The test on `myRank` keeps a row of rank 0 from being lit for a player without a rank.
bool IsMyRank(int rank, int myRank) { return myRank >= 1 && rank == myRank; }

float ScrollPosition(float rowHeight, int myRank, int rows) {
  const float position = -kRankingLift + rowHeight * static_cast<float>(myRank);
  // The furthest scroll, at which the last row ends at the viewport's lower edge. With rows 50
  // high and 30 of them it is 1250: rank 10 scrolls to 355, rank 30 would give 1355 and is held at
  // 1250, and rank 2 gives -45 and so 0.
  const float bound = rowHeight * static_cast<float>(rows) - kRankingViewport;
  // A list shorter than its viewport does not scroll.
  if (position < 0 || bound < 0) return 0;
  return std::min(position, bound);
}

std::vector<ScoreRow> ScoreRows(const GroupBattleInfo& info, int getScore) {
  std::vector<int> scores;
  if (info.myData) scores = info.myData->scores;
  // Sorts a copy; the record's own order is kept.
  std::ranges::stable_sort(scores, std::greater{});
  std::vector<ScoreRow> rows(UseScoreNum);
  for (std::size_t i = 0; i < rows.size() && i < scores.size(); ++i) {
    rows[i] = {.score = scores[i], .nowUpdate = scores[i] == getScore};
    // Forgetting the score after the first match marks one row only: of 300, 200, 200 with 200
    // just earned, the second row is marked and the third is not.
    if (rows[i].nowUpdate) getScore = -1;
  }
  return rows;
}

// Covers the -1 of an empty row, and a score of 0 as well.
std::string ScoreText(int score) { return score <= 0 ? "-" : PointText(score); }

std::string PointText(int score) { return fmt::format("{}<size=20>pt</size>", score); }

std::optional<std::string> EndText(std::string_view endDatetime, std::string_view suffix) {
  const std::optional<DateTime> end = DateTime::Parse(endDatetime);
  if (!end) return std::nullopt;
  return end->Format("MM/dd HH:mm") + std::string(suffix);
}

std::string NoDataText(const std::optional<MstGroupBattleDto>& mstGroupBattle) {
  return fmt::format("{}回以上プレイで自動的に参加します。",
                     mstGroupBattle ? mstGroupBattle->need_play : DefaultNeedPlay);
}

const MstGroupBattleRewardDto* RewardToAnnounce(const GroupBattleData& oldData) {
  const std::optional<MstGroupBattleRewardDto>& reward = oldData.getReward;
  // A reward needs an item, an amount and a rank, each at least 1.
  const bool won = reward && reward->item_id >= 1 && reward->item_volume >= 1 && reward->rank >= 1;
  // The player's record is required too, because the caller reads the rank for its message from it
  // unchecked. The result points into `oldData` and lives no longer than that.
  return won && oldData.groupBattleInfo && oldData.groupBattleInfo->myData ? &*reward : nullptr;
}

std::string RewardMessage(int rank) {
  return fmt::format("スコアイベントで{}位になりました！\n上記の報酬を獲得しました。", rank);
}

bool EnteredBestList(const GroupBattleInfo& info, int points) {
  // The smallest of an empty list is undefined, so a player without scores is turned away first.
  if (!info.myData || info.myData->scores.empty()) return false;
  // A tie with the lowest score counts: with a list of 300 and 200, 200 points pass and 199 do
  // not.
  return points >= std::ranges::min(info.myData->scores);
}

std::string HelpText() {
  return fmt::format(
      "期間中の高ＰＴ(ポイント){}"
      "戦分の合計スコアを競うイベントです。\n期間中に一定回数以上オンライン"
      "をプレイすると、少人数のグループに振り分けられ、イベントランキングに参加することができます。"
      "\n\nスコアイベントでは、プレイスタイルが近いユーザーと少人数でグルーピングされるため、ランキ"
      "ング"
      "上位を狙いやすくなっています。\n合計スコアを伸ばして、ランキング上位を目指しましょう！",
      UseScoreNum);
}

}  // namespace diraraz::GroupBattleRules
