/*
 * Holds the table of playing strengths and the arithmetic that turns one into choices.
 * GetPamameter hands out a copy, so the widening by DecayIncrease and the cut by FasterCheck
 * change one seat's values and not the table.
 */
#include "cpu/ai_parameter.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/zenkaku_convert.h"

namespace diraraz {
namespace {

// The last row leaves the pick range at zero, so GetIndex returns 0, the best move.
constexpr AIParameter kLevels[] = {
    {.decayIncrease = 0.02f, .selectMaxLimit = 0.25f, .randomSelect = true, .searchCountMax = 25},
    {.decayIncrease = 0.015f, .selectMaxLimit = 0.2f, .searchCountMax = 25},
    {.searchCountMax = 70},
};

}  // namespace

void AIParameter::DecayIncrease() {
  // With a step of 0.02 and a limit of 0.25, the thirteenth step reaches the limit.
  if (decayIncrease > 0) selectMax = std::min(selectMax + decayIncrease, selectMaxLimit);
}

float AIParameter::GetIndex(Random& random) const {
  return selectMin + (selectMax - selectMin) * random.Fraction();
}

void AIParameter::FasterCheck() {
  if (std::exchange(fasterFrag, false)) searchCountMax = 1;
}

int AIParameter::GetCycleCount(int commandsCount, float gameProgress) const {
  if (commandsCount <= 0) return 1;
  // For 70 play-outs, 20 moves and a progress of 1, the share is 3.5, and 1.5 times that is 5.25,
  // so each move gets 5.
  const float share = static_cast<float>(searchCountMax) / static_cast<float>(commandsCount);
  return std::max(1, static_cast<int>((1 + 0.5f * gameProgress) * share));
}

AIParameterTable::AIParameterTable(Random& random) { random.Shuffle(sult_); }

AIParameter AIParameterTable::GetPamameter(int aiId) {
  AIParameter level = kLevels[aiId >= 0 && aiId < std::ssize(kLevels) ? aiId : 0];
  // The id stays as given even when the level fell back to the first.
  level.id = aiId;
  return level;
}

std::string AIParameterTable::GetAIName(int aiId, int playerId) const {
  // Adding 1LL widens the sum, so the largest int does not overflow. A playerId outside 0 to 3
  // makes at() throw.
  return ZenkakuConvert::Convert(fmt::format("ＣＰＵ{0} Lv{1}", sult_.at(playerId), aiId + 1LL));
}

std::string AIParameterTable::GetAIName(int aiId) {
  return ZenkakuConvert::Convert(fmt::format("ＣＰＵ Lv{0}", aiId + 1LL));
}

}  // namespace diraraz
