// The curves of every tweened move on the table. Each gives the value at time `t` of a move that
// lasts `duration`; a time outside the move counts as its nearer end.
#pragma once

namespace diraraz {

enum class EasingType { CircOut, QuintIn, Normal };

namespace Easing {

float CircOut(float t, float duration, float start, float end);  // Sets off fast and glides in.
float QuintIn(float t, float duration, float start, float end);  // Lingers, then rushes.
float Normal(float t, float duration, float start, float end);   // At an even pace.

float Get(EasingType type, float t, float duration, float start, float end);

// The curve over a share of the time, from 0 to 1, as `Tween` hands it out.
inline float Get(EasingType type, float share) { return Get(type, share, 1, 0, 1); }

}  // namespace Easing
}  // namespace diraraz
