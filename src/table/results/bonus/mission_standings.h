// How the players did in one mission of a game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "table/round_result.h"

namespace diraraz {

struct MissionStanding {
  std::string name;
  // The count, or for `Quick` the seconds a move, which a player without a timed move lacks.
  std::optional<float> record;
  // Equal records share a place, and the next one skips: 1, 1, 3. There is none without a record,
  // and none for anybody when nobody has earned the mission.
  std::optional<int> rank;

  bool operator==(const MissionStanding&) const = default;
};

// Best first. What the server has not counted is 0.
std::vector<MissionStanding> GetMissionStandings(MissionType type, const RoundResult& result);

}  // namespace diraraz
