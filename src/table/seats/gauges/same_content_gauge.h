// A bar of stacked fills, each of which shows the sum of the values up to its own.
#pragma once

#include <vector>

#include "platform/ui/controls.h"

namespace diraraz {

class SameContentGauge {
 public:
  explicit SameContentGauge(std::vector<ui::Image> gauge) : gauge_(std::move(gauge)) {}

  // Each call takes the fills halfway to their values, so a bar that is set every frame glides.
  void SetValue(std::vector<float> values);
  void SetValue(int index, float value);

  // The value of a full bar.
  float GetMax() const { return max_; }
  void SetMax(float max) { max_ = max; }

 private:
  void LayoutUpdate() const;

  std::vector<ui::Image> gauge_;
  std::vector<float> values_;
  float max_ = 25;
};

}  // namespace diraraz
