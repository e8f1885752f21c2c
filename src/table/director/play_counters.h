// What playing counts towards: the player's records, the unlocking of stamps and the mission cards.
#pragma once

#include <optional>

#include "foundation/save/room_type.h"

namespace diraraz {

struct RoundEndPlayerData;

// A round of single play, and with `gameEnd` the game that it ends.
void CountSingleRound(bool gameEnd, const RoundEndPlayerData& user);

void CountLimitGame();

// Of the public rooms only the ranked one counts.
void CountOnlineGame(std::optional<RoomType> roomType);

}  // namespace diraraz
