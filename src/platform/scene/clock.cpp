/*
 * Holds the clocks in per-run state, which the frame loop moves on once a frame and which
 * everything else reads.
 */
#include "platform/scene/clock.h"

#include <algorithm>

#include "base/date_time.h"
#include "platform/scene/app_state.h"

namespace diraraz {
namespace {

// After a stall, animations go on from where they were instead of jumping to their ends.
constexpr double kLongestStep = 0.25;

struct Clocks {
  double scaled = 0;
  double unscaled = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  std::int64_t frame = 0;
  std::optional<DateTime> startOfRun;
  // The state keeps one reference itself, so a use count above 1 means that somebody holds scaled
  // time.
  Time::Held hold = std::make_shared<char>();
};

Clocks& TheClocks() { return AppState<Clocks>(); }

}  // namespace

double Time::Scaled() { return TheClocks().scaled; }
float Time::Delta() { return TheClocks().delta; }
double Time::Unscaled() { return TheClocks().unscaled; }
float Time::UnscaledDelta() { return TheClocks().unscaledDelta; }
float Time::Scale() { return TheClocks().scale; }
void Time::SetScale(float scale) { TheClocks().scale = scale; }
std::int64_t Time::FrameCount() { return TheClocks().frame; }
Time::Held Time::Hold() { return TheClocks().hold; }

DateTime Time::Now() {
  const std::optional<DateTime>& start = TheClocks().startOfRun;
  return start ? start->AddSeconds(Unscaled()) : DateTime::Now();
}

// Stores the date at which unscaled time was 0. Set to 12:00:00 at 30 seconds, it keeps 11:59:30,
// and at 90 seconds Now gives 12:01:00.
void Time::SetNow(DateTime now) { TheClocks().startOfRun = now.AddSeconds(-Unscaled()); }

void Time::Advance(double seconds) {
  Clocks& clocks = TheClocks();
  const bool held = clocks.hold.use_count() > 1;
  ++clocks.frame;
  // The total takes the full step, but the deltas are capped: after a stall of 2 seconds, unscaled
  // time gains 2 and, at scale 1, scaled time gains 0.25.
  clocks.unscaled += seconds;
  clocks.unscaledDelta = static_cast<float>(std::min(seconds, kLongestStep));
  clocks.delta = held ? 0 : clocks.unscaledDelta * clocks.scale;
  clocks.scaled += clocks.delta;
}

}  // namespace diraraz
