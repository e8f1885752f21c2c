// The stored rounds as they are written down. Cards and moves are in the form of notation.h.
#pragma once

#include <span>
#include <string_view>

#include "engine/job.h"
#include "engine/stored_round.h"

namespace diraraz {

struct StoredRoundData {
  struct Seat {
    std::string_view name;
    int playerId;
    Job job;
    int point;
    std::string_view hand;
  };

  std::string_view title;
  bool reproduction = false;
  int round = 1;
  int jokerCount = 1;
  Seat seats[kMaxPlayerCount];
  // Moves are parted by commas. Each is a player id and the cards, or a dash for a pass.
  std::string_view exchange;
  std::string_view moves;
  std::span<const int> beforeNagare;
};

extern const StoredRoundData kStoredRoundData[kStoredRoundCount];

}  // namespace diraraz
