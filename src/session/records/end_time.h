#pragma once

#include "base/time_span.h"
#include "platform/scene/clock.h"

namespace diraraz {

// The point on the unscaled clock at which a duration sent by the server runs out. One that was
// never set lies at the start of the run, and so counts as past.
class EndTime {
 public:
  void SetIn(TimeSpan restTime) { seconds_ = Time::Unscaled() + restTime.TotalSeconds(); }
  void Postpone(TimeSpan delay) { seconds_ += delay.TotalSeconds(); }

  // Negative once it has passed.
  float SecondsLeft() const { return static_cast<float>(seconds_ - Time::Unscaled()); }

 private:
  double seconds_ = 0;
};

}  // namespace diraraz
