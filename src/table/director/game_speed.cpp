/*
 * Turns the fast-forward on and off by setting the global time scale.
 */
#include "table/director/game_speed.h"

#include "platform/scene/clock.h"
#include "session/table_mode.h"

namespace diraraz {

void GameSpeed::SpeedUp(bool up) {
  isSpeedUp_ = up;
  Time::SetScale(up ? FastScale() : 1);
}

void GameSpeed::Skip() {
  // Set first, because `SpeedUp` reads it to choose 10 over 2 offline.
  cpuSkipMode_ = true;
  SpeedUp(true);
}

float GameSpeed::FastScale() const {
  if (TableMode::OnlineMode()) return kCatchUpTimeScale;
  return cpuSkipMode_ ? kUserFinishSkipTimeScale : kUserFinishTimeScale;
}

}  // namespace diraraz
