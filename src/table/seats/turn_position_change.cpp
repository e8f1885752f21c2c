/*
 * Moves a hand's panel by two separate tweens, one for its position and one for its tilt. A fan
 * that `adjusts` also gets a new horizontal position from its card count, shared by the turn and
 * rest positions. Both tweens start from where the panel is now, so an interrupted one does not
 * jump.
 */
#include "table/seats/turn_position_change.h"

#include <algorithm>

#include "platform/scene/timers.h"
#include "table/cards/easing.h"

namespace diraraz {
namespace {

constexpr float kCountMax = 14;
constexpr float kRotateTimeMax = 0.7f;
constexpr float kMoveTimeMax = 0.4f;

}  // namespace

AdjustSlot::AdjustSlot(ui::View fan)
    : target_(fan.Child("panel")),
      xMax_(fan.GetFloat("xMax")),
      rotateMax_(fan.GetFloat("rotateMax")) {}

float AdjustSlot::SetUp(int count) {
  // Seven cards give half of the full shift and tilt; from 14 on they no longer grow.
  const float fullness = std::min(static_cast<float>(count) / kCountMax, 1.0f);
  if (const float tilt = rotateMax_ * fullness; tilt != tilt_) {
    tilt_ = tilt;
    const auto turn = [this, start = target_.Rotation()](float share) {
      target_.SetRotation(LerpAngle(start, tilt_, share));
    };
    routine_.Stop();
    routine_ = StartRoutine(*this, Tween(kRotateTimeMax, turn));
  }
  return xMax_ * fullness;
}

TurnPositionChange::TurnPositionChange(ui::View fan)
    : target_(fan.Child("panel")), passPosition_{0, -fan.GetFloat("passDrop")} {
  if (fan.GetBool("adjusts")) adjustSlot_.emplace(fan);
}

void TurnPositionChange::SetUp(bool normal, int handCount) {
  // An adjusting fan slides on every call, since its count may have changed while its turn has
  // not.
  if (adjustSlot_) {
    UpdatePosition(adjustSlot_->SetUp(handCount));
  } else if (normal == normal_) {
    return;
  }
  normal_ = normal;
  const auto slide = [this, start = target_.Position(),
                      goal = normal ? normalPosition_ : passPosition_](float share) {
    target_.SetPosition(Lerp(start, goal, Easing::Get(EasingType::CircOut, share)));
  };
  routine_.Stop();
  routine_ = StartRoutine(*this, Tween(kMoveTimeMax, slide));
}

}  // namespace diraraz
