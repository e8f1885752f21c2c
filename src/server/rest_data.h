#pragma once

#include <algorithm>

#include "platform/scene/clock.h"

namespace diraraz {

// The moment at which a reply arrived, from which the durations in it are counted down. A reply
// that has an unkeyed `RestData restData` gets it started by the client.
class RestData {
 public:
  void RestStart() { arrivalTime_ = Time::Unscaled(); }

  // The seconds since the arrival.
  float Span() const { return static_cast<float>(Time::Unscaled() - arrivalTime_); }

  // What is left now of `restTime` seconds, and never less than nothing.
  float GetRest(float restTime) const { return std::max(0.0f, restTime - Span()); }

 private:
  double arrivalTime_ = 0;
};

}  // namespace diraraz
