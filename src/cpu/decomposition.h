// The computer judges a hand by the fewest plays that would empty it if its owner always led.
#pragma once

#include <string>
#include <vector>

#include "engine/command.h"

namespace diraraz {

class GM;

// Every shortest way to split a hand into plays. A hand of nothing but singles has none.
struct ShortestCmbResult {
  // Bounds the search; the splits found by then stand.
  static constexpr int kRecursionCountMax = 30000;

  // A hand that is nearly played out, or has no split at all, is in its endgame.
  bool IsLatterHalf(float gameProgerss) const {
    return min < 5 || (gameProgerss >= 0.5f && min < 6);
  }

  // For each of `candidates`, the number of splits that make that very play.
  std::vector<int> CountUses(const std::vector<Command>& candidates) const;

  std::string ToString() const;

  // The plays that were searched.
  std::vector<Command> commands;
  // Each split as positions in `commands`: its groups and runs, then the singles that fill it up.
  std::vector<std::vector<int>> removeList;
  // The length of each split, or -1.
  int min = -1;
  int recursionCount = 0;
};

// The player's plays if the field were empty and no effect in force.
std::vector<Command> GetOpeningPlays(const GM& gm, int playerId);

// Splits the player's hand into opening plays, or into the given moves.
ShortestCmbResult ShortestCmbSearchMain(const GM& gm, int playerId);
ShortestCmbResult ShortestCmbSearchMain(const GM& gm, int playerId,
                                        std::vector<Command> allLawfulCommands);

// For diagnosis. Despite its name, the cards of a hand that can combine with others.
std::vector<int> GetIsolatedCardIds(const GM& gM, Hand hand);

}  // namespace diraraz
