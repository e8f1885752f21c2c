// Slides a hand between the position for its turn and the one in which it rests, as its `Fan` gives
// them.
#pragma once

#include <optional>

#include "platform/scene/routine.h"
#include "platform/ui/view.h"

namespace diraraz {

// Shifts and tilts a fan the more, the more cards it holds.
class AdjustSlot : public Owner {
 public:
  explicit AdjustSlot(ui::View fan);

  // Starts the tilt, and returns the horizontal position for that many cards.
  float SetUp(int count);

 private:
  ui::Node target_;
  float xMax_;
  float rotateMax_;
  float tilt_ = 0;
  RoutineHandle routine_;
};

class TurnPositionChange : public Owner {
 public:
  explicit TurnPositionChange(ui::View fan);

  void SetUp(bool normal, int handCount);

 private:
  void UpdatePosition(float x) { normalPosition_.x = passPosition_.x = x; }

  ui::Node target_;
  Vec2 normalPosition_;
  Vec2 passPosition_;
  std::optional<AdjustSlot> adjustSlot_;
  bool normal_ = true;
  RoutineHandle routine_;
};

}  // namespace diraraz
