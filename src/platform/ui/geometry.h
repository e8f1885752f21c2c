#pragma once

#include <algorithm>
#include <cstdint>

namespace diraraz {

// A point or a size in canvas units: x to the right, y up.
struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

// An upright box, with its corners in the same units as a `Vec2`.
struct Rect {
  Vec2 min;
  Vec2 max;

  friend constexpr Rect Union(Rect a, Rect b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
  }
  friend constexpr bool operator==(Rect, Rect) = default;
};

// The portrait canvas, in which every screen but the card table is laid out. The canvas is this
// tall in every window; a landscape one is wider (see `ui::Stage`).
inline constexpr Vec2 kCanvasSize{450, 800};

constexpr float Lerp(float from, float to, float share) { return from + (to - from) * share; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float share) { return from + (to - from) * share; }

// Blends two angles in degrees the shorter way round.
constexpr float LerpAngle(float from, float to, float share) {
  float turn = to - from;
  while (turn > 180) turn -= 360;
  while (turn < -180) turn += 360;
  return from + turn * share;
}

struct Color {
  std::uint32_t rgb = 0xFFFFFF;
  float alpha = 1;

  friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace diraraz
