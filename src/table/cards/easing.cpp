/*
 * Turns elapsed time into a clamped share from 0 to 1, bends it by the chosen curve, and
 * interpolates between start and end.
 */
#include "table/cards/easing.h"

#include <algorithm>
#include <cmath>

namespace diraraz::Easing {
namespace {

float Share(float t, float duration) {
  // A move without duration counts as finished, which also avoids dividing by zero.
  return duration > 0 ? std::clamp(t / duration, 0.0f, 1.0f) : 1;
}

}  // namespace

float CircOut(float t, float duration, float start, float end) {
  const float left = 1 - Share(t, duration);
  // At half time this is the root of 0.75, about 0.87 of the way.
  return std::lerp(start, end, std::sqrt(1 - left * left));
}

float QuintIn(float t, float duration, float start, float end) {
  // At half time only about 0.03 of the way is done.
  return std::lerp(start, end, std::pow(Share(t, duration), 5.0f));
}

float Normal(float t, float duration, float start, float end) {
  return std::lerp(start, end, Share(t, duration));
}

float Get(EasingType type, float t, float duration, float start, float end) {
  switch (type) {
    case EasingType::CircOut:
      return CircOut(t, duration, start, end);
    case EasingType::QuintIn:
      return QuintIn(t, duration, start, end);
    case EasingType::Normal:
      return Normal(t, duration, start, end);
  }
  return 0;
}

}  // namespace diraraz::Easing
