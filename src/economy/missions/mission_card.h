// What the two mission cards hold: their missions in cell order, the rewards of the bingo card's
// lines, and the lines themselves. The bingo card's cell k stands at row k / 3, column k % 3.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/save/mission_bingo_record.h"

namespace diraraz {

struct BingoMissionData {
  bool isBeginner = false;
  MissionBingoRecordType type = MissionBingoRecordType::Max;
  std::string_view missionText;
  std::string_view missionHelpText;
};

enum class RewardType { Coin, Stamp };

// A coin reward counts coins; a stamp reward names its stamp.
struct MissionReward {
  RewardType kind = RewardType::Coin;
  int id = 0;
  int count = 0;
};

enum class BingoLineName {
  ColRight,
  ColCenter,
  ColLeft,
  RowUp,
  RowCenter,
  RowDown,
  Slash,
  BackSlash
};

namespace MissionCard {

inline constexpr int BeginnerMissionRewardStampId = 54;
inline constexpr int kMaxLine = 8;
inline constexpr int kBingoCells = 9;

std::span<const BingoMissionData> BeginnerMissions();
std::span<const BingoMissionData> BingoMissions();

// Entry n - 1 is paid for the n-th complete line, whichever line that is.
std::span<const MissionReward> Rewards();

// The cells of a line, in the order in which its effect lights them.
std::array<int, 3> CellsOf(BingoLineName line);

// The lines whose three cells pass `isDone`.
int CountLines(const std::function<bool(int cell)>& isDone);

// The complete lines through at least one of `cells`, rows first, then columns, then diagonals.
std::vector<BingoLineName> LinesThrough(const std::function<bool(int cell)>& isDone,
                                        const std::vector<int>& cells);

// The reward that the card shows as the next one: after the last line, the last again.
const MissionReward& NextReward(int completeLines);

}  // namespace MissionCard
}  // namespace diraraz
