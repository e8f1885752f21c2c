// The server's figures as the rankings read them. A figure that is not finite counts as 0, and
// one beyond the range of an int stops at its end.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace diraraz::ranking_figures {

inline float Finite(float value) { return std::isfinite(value) ? value : 0; }

// A rate as a percentage, multiplied in single precision.
inline float Percent(float rate) { return Finite(Finite(rate) * 100.0f); }

inline constexpr double kLowest = std::numeric_limits<int>::min();
inline constexpr double kHighest = std::numeric_limits<int>::max();

// Within the range of an int, for the figures shown with decimals.
inline double Bounded(float value) {
  return std::clamp(static_cast<double>(Finite(value)), kLowest, kHighest);
}

// Rounded down.
inline int Floor(float value) {
  return static_cast<int>(
      std::clamp(std::floor(static_cast<double>(Finite(value))), kLowest, kHighest));
}

}  // namespace diraraz::ranking_figures
