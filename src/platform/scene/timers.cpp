/*
 * Builds delayed, repeated and gradual work out of routines, with the clock chosen for each call.
 * `After` and `Every` share one coroutine that is bound to the caller's owner, and `Throttle`
 * restarts such a timer on every request.
 */
#include "platform/scene/timers.h"

#include "platform/scene/clock.h"
#include "platform/scene/guarded.h"

namespace diraraz {
namespace {

Routine Timer(double seconds, std::function<void()> action, Clock clock, bool repeats) {
  do {
    const Until due = clock == Clock::Scaled ? Seconds(seconds) : RealSeconds(seconds);
    co_await due;
    Guarded(action);
  } while (repeats);
}

}  // namespace

RoutineHandle After(const Owner& owner, double seconds, std::function<void()> action, Clock clock) {
  return StartRoutine(owner, Timer(seconds, std::move(action), clock, false));
}

RoutineHandle Every(const Owner& owner, double seconds, std::function<void()> action, Clock clock) {
  return StartRoutine(owner, Timer(seconds, std::move(action), clock, true));
}

Routine Tween(float seconds, std::function<void(float)> step, Clock clock) {
  const auto delta = clock == Clock::Scaled ? Time::Delta : Time::UnscaledDelta;
  // With 1 second and frames of 0.25, `step` gets 0.25, 0.5, 0.75 and then 1. A length of 0 skips
  // the loop, and with it the division.
  for (float elapsed = delta(); elapsed < seconds; elapsed += delta()) {
    step(elapsed / seconds);
    co_await NextFrame();
  }
  step(1);
}

void Throttle::Request(std::function<void()> action) {
  // With a pause of 0.5 seconds, requests at 0 and 0.3 lead to one run, of the second action, at
  // about 0.8.
  Cancel();
  After(owner_, seconds_, std::move(action), clock_);
}

}  // namespace diraraz
