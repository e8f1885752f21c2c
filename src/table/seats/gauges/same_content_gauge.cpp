/*
 * Turns a list of values into running shares of one maximum.
 */
#include "table/seats/gauges/same_content_gauge.h"

#include <algorithm>

namespace diraraz {

void SameContentGauge::SetValue(const std::vector<float>& values) const {
  float sum = 0;
  for (std::size_t i = 0; i < gauge_.size(); ++i) {
    if (i >= values.size()) {
      gauge_[i].SetFill(0);
      continue;
    }
    // With a maximum of 20, values 5 and 10 aim at 0.25 and 0.75.
    sum += std::max(values[i], 0.0f);
    const float target = max_ > 0 ? sum / max_ : 0;
    gauge_[i].SetFill(std::clamp(Lerp(gauge_[i].Fill(), target, 0.5f), 0.0f, 1.0f));
  }
}

}  // namespace diraraz
