// What the final result notes down about a game, apart from showing it.
#pragma once

#include <vector>

#include "engine/round_end_player_data.h"

namespace diraraz {

// Keeps a friend game in the list of those played. The players are in the order of their places.
void RecordFriendGame(const std::vector<const RoundEndPlayerData*>& standings);

// Logs the missions that a game of the present mode counts for, and that are clear although no
// mission card has shown that yet. True when there was one.
bool LogClearedMissions();

}  // namespace diraraz
