#pragma once

#include <array>
#include <string_view>

#include "engine/mission_type.h"

namespace diraraz {

// What wins each mission of a friend game, by `MissionType`.
inline constexpr auto kBonusHelpText = std::to_array<std::string_view>({
    "ペアを多く出した",
    "トリプルを多く出した",
    "革命回数が多かった",
    "縛り回数が多かった",
    "階段回数が多かった",
    "階級変動が多かった",
    "カードを出すまでの平均時間が短かった",
    "パスした回数が多かった",
    "場を流した回数が多かった",
});

// Empty for a mission that is not known.
constexpr std::string_view BonusHelpText(MissionType mission) {
  const auto index = static_cast<std::size_t>(mission);
  return index < kBonusHelpText.size() ? kBonusHelpText[index] : "";
}

}  // namespace diraraz
