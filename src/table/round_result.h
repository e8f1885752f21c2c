#pragma once

#include <optional>
#include <vector>

#include "engine/round_end_player_data.h"
#include "lobby/limit/limit_result_json.h"

namespace diraraz {

// All that the result dialogs show of a round that has ended.
struct RoundResult {
  std::vector<RoundEndPlayerData> data;  // By player id.
  int getCoin = 0;                       // What the game has paid, once it is over.
  std::optional<LimitResultJson> limitResult;
  // Empty unless the room server has sent them.
  MissionCounts missionCount;
  HandCounts handCount;
  // The friend games with free stamps that the room grants, once the game is over.
  int freeFriendStamp = 0;
  bool isFinal = false;  // The last round of the game, or of a set of an endless one.
  bool isEndless = false;
};

}  // namespace diraraz
