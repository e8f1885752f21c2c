/*
 * Writes the reward badge's two texts: 3 games of 10 reads "3/10", whatever `hasX` is.
 */
#include "lobby/card/play_reward.h"

#include <fmt/format.h>

namespace diraraz {

void PlayReward::SetInfo(const MstPlayIncentiveDto& dto, int kyoku, bool hasX) const {
  playNumText_.SetText(fmt::format("{}/{}", kyoku, dto.num));
  coinNumText_.SetText(fmt::format("{}{}", hasX ? "x" : "", dto.volume));
}

}  // namespace diraraz
