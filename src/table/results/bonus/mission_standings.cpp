/*
 * Turns the raw counts of a round result into a ranked list for one mission: a record for each
 * player, a sort with the best first, then the places.
 */
#include "table/results/bonus/mission_standings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace diraraz {
namespace {

template <class Key, class Value>
Value ValueOrZero(const OrderedMap<Key, Value>& map, Key key) {
  // A missing player yields an empty inner map, so the nested lookup in `RecordOf` still ends in
  // 0.
  return map.contains(key) ? map.at(key) : Value();
}

std::optional<float> RecordOf(int playerId, MissionType type, const RoundResult& result) {
  const float count = ValueOrZero(ValueOrZero(result.missionCount, playerId), type);
  if (type != MissionType::Quick) return count;

  constexpr float kHundredths = 100;
  const int plays = ValueOrZero(result.handCount, playerId);
  // Keeps the division from a zero divisor, and a zero time from ranking as the fastest.
  if (plays <= 0 || count <= 0) return std::nullopt;
  // Cuts to hundredths before ranking, so 7 over 3 gives 2.33, and players whose shown times match
  // also tie.
  return std::floor(count / static_cast<float>(plays) * kHundredths) / kHundredths;
}

}  // namespace

std::vector<MissionStanding> GetMissionStandings(MissionType type, const RoundResult& result) {
  std::vector<MissionStanding> standings;
  for (const RoundEndPlayerData& data : result.data) {
    standings.push_back({data.name, RecordOf(data.playerId, type, result), {}});
  }
  // The sort is ascending, so counts are negated, and a missing record goes last as infinity. Ties
  // keep the order of the result.
  std::ranges::stable_sort(standings, {}, [type](const MissionStanding& standing) {
    if (!standing.record) return std::numeric_limits<float>::infinity();
    return type == MissionType::Quick ? *standing.record : -*standing.record;
  });

  const bool noAward = standings.empty() || standings.front().record.value_or(0) <= 0;
  if (noAward) return standings;
  for (int i = 0; i < std::ssize(standings) && standings[i].record; ++i) {
    const bool tied = i > 0 && standings[i].record == standings[i - 1].record;
    standings[i].rank = tied ? standings[i - 1].rank : i + 1;
  }
  return standings;
}

}  // namespace diraraz
