#pragma once

#include "platform/scene/clock.h"
#include "platform/scene/component.h"
#include "platform/ui/node.h"

namespace diraraz {

// Keeps a decoration turning on the game's clock for as long as it is shown.
class RotateObje : public Component {
 public:
  static constexpr float kSlowlyClockwise = -45;

  // `angle` is in degrees a second, counter-clockwise.
  explicit RotateObje(ui::Node target, float angle = kSlowlyClockwise)
      : target_(std::move(target)), angle_(angle) {}

 private:
  void Update() override {
    if (target_.IsShown()) target_.SetRotation(target_.Rotation() + angle_ * Time::Delta());
  }

  ui::Node target_;
  float angle_;
};

}  // namespace diraraz
