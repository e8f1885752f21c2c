// A measure of retention: one analytics event, logged when the app is opened within a window that
// lies some hours after its first measured launch.
#pragma once

#include <string>

namespace diraraz {

class ContinuousMeasurement {
 public:
  // The window opens after `next` hours and lasts for `period` hours, both ends included.
  ContinuousMeasurement(int next, int period, std::string eventName)
      : next_(next), period_(period), eventName_(std::move(eventName)) {}

  void Measure() const;

 private:
  int next_;
  int period_;
  std::string eventName_;
};

}  // namespace diraraz
