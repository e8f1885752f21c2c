/*
 * Corrects the totals of a finished round in two steps that share the rows. The first cuts the
 * gain of players who were away and also copies its totals and ranks into the bonus fields, so
 * these are filled even when no mission is scored. The second adds mission bonuses on top of the
 * first step's totals and ranks the rows again, which is why it has to run later.
 */
#include "engine/round_end_player_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/dense_rank.h"

namespace diraraz {
namespace {

using Row = RoundEndPlayerData;

constexpr int kFreeMovesAway = 3;
constexpr float kRatePerMoveAway = -0.05f;
constexpr float kLowestRate = 0.5f;
// Far beyond the lowest rate, and safe to turn into an integer.
constexpr float kMostMovesAway = 1000;

// Marks a player without a usable time; as the largest float it loses every search for the lowest.
constexpr float kNoResult = std::numeric_limits<float>::max();

float ZeroIfNan(float count) { return std::isnan(count) ? 0 : count; }

// Guards the `at` calls in `Award`, which would throw on a missing key. The first row's missions
// are the reference; extra ones of other players are ignored.
bool Covers(const MissionCounts& missionCount, const HandCounts& handCount,
            const std::vector<Row>& rows) {
  if (rows.empty() || missionCount.size() != rows.size()) return false;
  for (const Row& row : rows) {
    if (!missionCount.contains(row.playerId) || !handCount.contains(row.playerId)) return false;
    for (const auto& [mission, count] : missionCount.at(rows.front().playerId)) {
      if (!missionCount.at(row.playerId).contains(mission)) return false;
    }
  }
  return true;
}

// Cut to hundredths.
float SecondsPerMove(float seconds, int moves) {
  // Without this, a player with no recorded time would have the quickest score, 0.
  if (moves <= 0 || seconds <= 0) return kNoResult;
  // For example, 10 seconds over 3 moves give 3.33. The cut also lets nearly equal times tie.
  return std::floor(seconds / static_cast<float>(moves) * 100) / 100;
}

void Award(MissionType mission, std::vector<Row>& rows, const MissionCounts& missionCount,
           const HandCounts& handCount) {
  const bool quick = mission == MissionType::Quick;
  const auto scoreOf = [&](const Row& row) {
    const float count = ZeroIfNan(missionCount.at(row.playerId).at(mission));
    return quick ? SecondsPerMove(count, handCount.at(row.playerId)) : count;
  };

  float best = scoreOf(rows.front());
  for (const Row& row : rows) {
    best = quick ? std::min(best, scoreOf(row)) : std::max(best, scoreOf(row));
  }
  // If nobody scored, nobody wins; otherwise a mission with all counts at 0 would reward the whole
  // table.
  if (best <= 0 || best == kNoResult) return;

  for (Row& row : rows) {
    // Exact comparison works because the same inputs give the same score again. All who tie get
    // the full bonus.
    if (scoreOf(row) != best) continue;
    row.pointBonus += Row::kMissionBonus;
    row.getAward.push_back(mission);
  }
}

}  // namespace

float RoundEndPlayerData::GetRate(int disconnectHandCount) {
  if (disconnectHandCount <= kFreeMovesAway) return 1;
  // 5 moves away are 2 beyond the free ones, so the rate is 0.9; from 13 moves on it stays at 0.5.
  const float loss = static_cast<float>(disconnectHandCount - kFreeMovesAway) * kRatePerMoveAway;
  return std::max(1 + loss, kLowestRate);
}

int RoundEndPlayerData::PointConverDisconnectHandCount(int point, float disconnectHandCount) {
  // NaN has to go first, since `clamp` would let it through to the integer conversion. Part moves
  // are dropped there: 3.9 counts as 3.
  const float moves = std::clamp(ZeroIfNan(disconnectHandCount), 0.0f, kMostMovesAway);
  return static_cast<int>(std::floor(static_cast<float>(point) * GetRate(static_cast<int>(moves))));
}

void RoundEndPlayerData::SetDisconnectRate(std::vector<Row>& rows,
                                           const std::vector<float>& disconnectHandCount) {
  if (rows.size() != disconnectHandCount.size()) return;

  for (Row& row : rows) {
    if (row.playerId < 0 || row.playerId >= std::ssize(rows)) continue;
    const float away = disconnectHandCount[row.playerId];
    const int gain = row.afterPoint - row.beforePoint;
    // Only a gain shrinks; a loss is kept whole. A gain of 101 with 5 moves away becomes 90,
    // rounded down from 90.9.
    const int kept = away > 0 && gain > 0 ? PointConverDisconnectHandCount(gain, away) : gain;
    row.afterPointDisconnect = row.afterPointBonus = row.beforePoint + kept;
  }
  AssignDenseRanks(rows, &Row::afterPointDisconnect, &Row::afterRankDisconnect);
  for (Row& row : rows) row.afterRankBonus = row.afterRankDisconnect;
}

void RoundEndPlayerData::MissionBonusPoint(std::vector<Row>& rows,
                                           const MissionCounts& missionCount,
                                           const HandCounts& handCount) {
  if (!Covers(missionCount, handCount, rows)) return;
  const PlayerMissionCounts& missions = missionCount.at(rows.front().playerId);
  if (missions.empty()) return;

  for (Row& row : rows) row.getAward.clear();
  for (const auto& [mission, count] : missions) Award(mission, rows, missionCount, handCount);
  for (Row& row : rows) row.afterPointBonus = row.afterPointDisconnect + row.pointBonus;
  AssignDenseRanks(rows, &Row::afterPointBonus, &Row::afterRankBonus);
}

}  // namespace diraraz
