// The small contests that a game may carry. Each is won by the highest count, but `Quick` by the
// lowest. The numbers are stored and sent.
#pragma once

#include "base/ordered_map.h"

namespace diraraz {

enum class MissionType {
  Double,      // groups of two
  Triple,      // groups of three
  Revolution,  // revolutions, but for a coup d'état
  Bound,       // binds begun
  Stairs,      // runs
  RankChange,  // jobs moved between rounds, up or down
  Quick,       // seconds spent on moves
  Pass,        // passes
  Cut,         // fields cleared
};

// One player's count for each mission of the game, in the order of the game's missions.
using PlayerMissionCounts = OrderedMap<MissionType, float>;
// Both by player id. A hand is a move of any kind, passes included.
using MissionCounts = OrderedMap<int, PlayerMissionCounts>;
using HandCounts = OrderedMap<int, int>;

}  // namespace diraraz
