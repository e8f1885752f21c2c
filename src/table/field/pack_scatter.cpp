#include "table/field/pack_scatter.h"

#include <cmath>
#include <numbers>

#include "platform/scene/chance.h"

namespace diraraz {
namespace {

constexpr float kRotateMax = 8;
constexpr float kPositionMax = 15;
constexpr Vec2 kPositionMaxRate{0.8f, 0.3f};
constexpr int kMostDraws = 100;

Vec2 DrawPosition() {
  // The root spreads the points evenly over the disc.
  const float radius = kPositionMax * std::sqrt(Chance().Fraction());
  const float angle = 2 * std::numbers::pi_v<float> * Chance().Fraction();
  return {radius * std::cos(angle) * kPositionMaxRate.x,
          radius * std::sin(angle) * kPositionMaxRate.y};
}

float DrawTilt() { return Lerp(-kRotateMax, kRotateMax, Chance().Fraction()); }

float Distance(float a, float b) { return std::abs(a - b); }
float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// When no draw lies far enough from `last`, the final one has to do.
template <class T>
T DrawApart(T (*draw)(), const std::optional<T>& last, float gap) {
  T drawn = draw();
  for (int draws = 1; draws < kMostDraws && last && Distance(drawn, *last) <= gap; ++draws) {
    drawn = draw();
  }
  return drawn;
}

}  // namespace

Vec2 PackScatter::GetNextPosition() {
  lastPositoin_ = DrawApart(DrawPosition, lastPositoin_, kPositionMax / 2);
  return *lastPositoin_;
}

float PackScatter::GetNextRotate() {
  lastRotate_ = DrawApart(DrawTilt, lastRotate_, kRotateMax / 2);
  return *lastRotate_;
}

}  // namespace diraraz
