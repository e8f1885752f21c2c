/*
 * Keeps a player's best games as a sorted list on the account and builds the ranking from it each
 * time a standing is asked for. The running event and the previous one share StandingAmong, which
 * adds the player's row to a copy of the rivals that the event holds. For the previous event the
 * order of calls matters: FillPreviousResult sets the reward, and PayPreviousReward then pays it
 * or clears it.
 */
#include "devserver/score_event.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "base/numbers.h"

namespace diraraz::devserver::score_event {

const GroupBattleData* Running(const Content& content) {
  const std::optional<GroupBattleJson>& event = content.lobby.groupBattleJson;
  return event && event->currentData ? &*event->currentData : nullptr;
}

void Book(const Content& content, Account& player, int points) {
  if (!Running(content)) return;
  std::vector<int>& scores = player.eventScores;
  scores.push_back(points);
  // With ten games held, an eleventh that scores below them all sorts last and is cut off again; a
  // better one pushes out the lowest.
  std::ranges::stable_sort(scores, std::greater{});
  if (scores.size() > kCountedGames) scores.resize(kCountedGames);
}

namespace {

// The player among the group of `event` with `scores`. Equal totals share their rank.
GroupBattleInfo StandingAmong(const Content& content, const GroupBattleData& event,
                              const Account& player, const std::vector<int>& scores) {
  GroupBattleInfo standing;
  if (event.groupBattleInfo) standing.rankingDatas = event.groupBattleInfo->rankingDatas;
  const int total = std::accumulate(scores.begin(), scores.end(), 0,
                                    [](int sum, int score) { return SaturatingAdd(sum, score); });
  const int grade = MstGradeDto::GetGrade(content.lobby.mstGradeDtoList, player.gradePoint);
  standing.rankingDatas.push_back({.name = player.user.name, .grade = grade, .score = total});
  // A rank is one more than the number of strictly higher totals, so 300, 200, 200 and 100 rank 1,
  // 2, 2 and 4. The rows are not reordered, which leaves the player's row last for the lookup
  // below.
  for (GroupBattleInfo::RankingData& row : standing.rankingDatas) {
    row.rank =
        1 + static_cast<int>(std::ranges::count_if(
                standing.rankingDatas, [&](const auto& other) { return other.score > row.score; }));
  }
  standing.myData =
      GroupBattleInfo::MyData{.scores = scores, .rank = standing.rankingDatas.back().rank};
  return standing;
}

// The row of the reward table that covers the rank, if any does.
std::optional<MstGroupBattleRewardDto> RewardOf(const std::vector<MstGroupBattleRewardDto>& table,
                                                int rank) {
  // The first row that reaches the rank wins, so the table must ascend by rank. With rows for 1, 3
  // and 10, rank 2 takes the row of 3 and rank 11 gets nothing.
  const auto row = std::ranges::find_if(
      table, [rank](const MstGroupBattleRewardDto& reward) { return reward.rank >= rank; });
  if (row == table.end()) return std::nullopt;
  return MstGroupBattleRewardDto{
      .rank = rank, .item_id = row->item_id, .item_volume = row->item_volume};
}

}  // namespace

std::optional<GroupBattleInfo> StandingOf(const Content& content, const Account& player) {
  const GroupBattleData* event = Running(content);
  if (!event) return std::nullopt;
  const int needPlay = event->mstGroupBattle ? event->mstGroupBattle->need_play : 0;
  if (player.eventScores.empty() || player.onlineGames < needPlay) return GroupBattleInfo{};
  return StandingAmong(content, *event, player, player.eventScores);
}

bool FillPreviousResult(const Content& content, const Account& player, GroupBattleData& previous) {
  if (player.previousEventScores.empty()) return false;
  // Built before `previous` changes, because the rivals are read from it. It must hold only the
  // rivals here, since a second call would rank the player twice.
  GroupBattleInfo standing = StandingAmong(content, previous, player, player.previousEventScores);
  previous.getReward = RewardOf(previous.rewardList, standing.myData->rank);
  previous.groupBattleInfo = std::move(standing);
  return true;
}

void PayPreviousReward(Account& player, int previousEvent, GroupBattleData& previous) {
  if (!previous.getReward) return;
  // Holds the highest event number paid so far: once event 5 is paid, the reward of event 5 or an
  // earlier one is cleared.
  if (player.rewardedScoreEvent >= previousEvent) {
    previous.getReward.reset();
    return;
  }
  const MstGroupBattleRewardDto& reward = *previous.getReward;
  if (reward.rank < 1 || reward.item_volume < 1) return;
  player.rewardedScoreEvent = previousEvent;
  if (reward.item_id == kCoinItem) player.coin = SaturatingAdd(player.coin, reward.item_volume);
}

}  // namespace diraraz::devserver::score_event
