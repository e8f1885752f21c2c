// How strongly a computer seat plays. Strength shows in three places: whether the endgame is played
// out or left to chance, how many play-outs are spent on it, and how far down its ranked moves the
// seat may pick, a range that widens as the round goes on.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/random.h"

namespace diraraz {

struct AIParameter {
  // Widens the pick range by one step; for after each move that was picked from a search.
  void DecayIncrease();

  // Where to pick, as a share of the ranked moves. 0 is the best one.
  float GetIndex(Random& random) const;

  // Acts on `fasterFrag`: from then on the seat spends one play-out on each move.
  void FasterCheck();

  // The play-outs for each of so many moves. The budget grows by half as the round goes on.
  int GetCycleCount(int commandsCount, float gameProgress) const;

  int id = 0;  // The value of the rule `CPULevel`.
  float selectMin = 0;
  float selectMax = 0;
  float decayIncrease = 0;
  float selectMaxLimit = 0;
  bool randomSelect = false;
  int searchCountMax = 0;
  bool fasterFrag = false;
};

// The levels, and the names of one game's computer seats.
class AIParameterTable {
 public:
  // Deals each seat a suit mark.
  explicit AIParameterTable(Random& random);

  // An unknown level plays like the first.
  static AIParameter GetPamameter(int aiId);

  std::string GetAIName(int aiId, int playerId) const;  // "ＣＰＵ♥ Lv２"
  static std::string GetAIName(int aiId);               // "ＣＰＵ Lv２"

 private:
  std::array<std::string_view, 4> sult_ = {"♠", "♣", "♥", "♦"};
};

}  // namespace diraraz
