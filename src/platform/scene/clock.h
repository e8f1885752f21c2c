// The game's clocks, in seconds. They move only between frames, by what the frame loop says has
// passed, so a test can play an hour in a moment.
#pragma once

#include <cstdint>
#include <memory>

namespace diraraz {

class DateTime;

class Time {
 public:
  // Scaled time drives the table's animations and pauses. It follows `Scale`.
  static double Scaled();
  static float Delta();

  // Unscaled time drives fades and time-outs. It counts from the start of the run.
  static double Unscaled();
  static float UnscaledDelta();

  static float Scale();
  static void SetScale(float scale);

  static std::int64_t FrameCount();

  // The local date and time. It is the machine's until a test sets it; from then on it runs with
  // unscaled time.
  static DateTime Now();
  static void SetNow(DateTime now);

  // Scaled time stands still for as long as the result is kept.
  using Held = std::shared_ptr<const void>;
  [[nodiscard]] static Held Hold();

  // Begins a new frame. For the frame loop only.
  static void Advance(double seconds);
};

}  // namespace diraraz
