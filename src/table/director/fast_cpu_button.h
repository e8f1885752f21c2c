// The button that steps through the speeds of the computers' turns. A new speed takes effect at the
// next such turn, and is kept for later games.
#pragma once

#include "platform/ui/controls.h"

namespace diraraz {

class FastCPUButton : public Owner {
 public:
  static constexpr float kGameNormalSpeed = 1;
  static constexpr float kGameSemiHighSpeed = 1.5f;
  static constexpr float kGameHighSpeed = 2;

  explicit FastCPUButton(ui::Button button);

  void Show() const;
  void IconRedraw() const;
  void CPUSpeedChange() const;

 private:
  ui::Button button_;
};

}  // namespace diraraz
