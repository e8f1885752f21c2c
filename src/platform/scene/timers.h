// The common shapes of work over time. All count scaled time unless told otherwise.
#pragma once

#include <functional>

#include "platform/scene/routine.h"

namespace diraraz {

enum class Clock { Scaled, Unscaled };

RoutineHandle After(const Owner& owner, double seconds, std::function<void()> action,
                    Clock clock = Clock::Scaled);

// The first call comes after one period.
RoutineHandle Every(const Owner& owner, double seconds, std::function<void()> action,
                    Clock clock = Clock::Scaled);

// Calls `step` once a frame, from this frame on, with the share of the time that has passed. The
// last call gets exactly 1.
Routine Tween(float seconds, std::function<void(float)> step, Clock clock = Clock::Scaled);

// Runs only the last of a burst of requests, once they have paused for long enough. A waiting
// request ends with the throttle.
class Throttle {
 public:
  explicit Throttle(double seconds, Clock clock = Clock::Scaled)
      : seconds_(seconds), clock_(clock) {}

  void Request(std::function<void()> action);
  void Cancel() { owner_.DropBound(); }

 private:
  double seconds_;
  Clock clock_;
  Owner owner_;
};

}  // namespace diraraz
