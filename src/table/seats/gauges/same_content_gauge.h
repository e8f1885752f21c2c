// A bar of stacked fills, each of which shows the sum of the values up to its own.
#pragma once

#include <vector>

#include "platform/ui/controls.h"

namespace diraraz {

class SameContentGauge {
 public:
  explicit SameContentGauge(std::vector<ui::Image> gauge) : gauge_(std::move(gauge)) {}

  // Each call takes the fills halfway to their values, so a bar that is set every frame glides.
  void SetValue(const std::vector<float>& values) const;

  // The value of a full bar.
  void SetMax(float max) { max_ = max; }

 private:
  std::vector<ui::Image> gauge_;
  float max_ = 25;
};

}  // namespace diraraz
