// Watches for the same opponents turning up game after game, which may mean players who meet on
// purpose. The names of each game's opponents are kept for the next one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/records/room_member.h"

namespace diraraz::SameOpponentWatch {

// What to report once the count of games in a row that share an opponent reaches the threshold.
struct Suspicion {
  int counter = 0;
  std::vector<std::string> sharedNames;
};

// Counts one game that starts with `members`, of whom `self` is the player. `threshold` 0 or less
// switches the watch off.
std::optional<Suspicion> Count(const std::vector<RoomMember>& members, const RoomMember& self,
                               int threshold);

// The report's text.
std::string ReportText(const Suspicion& suspicion, std::string_view roomId);

}  // namespace diraraz::SameOpponentWatch
