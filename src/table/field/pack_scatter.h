// Draws where and at what tilt the next play lands. Each lands clearly apart from the one before,
// so that the earlier one still peeps out from under it.
#pragma once

#include <optional>

#include "platform/ui/geometry.h"

namespace diraraz {

class PackScatter {
 public:
  Vec2 GetNextPosition();
  float GetNextRotate();  // In degrees.

 private:
  std::optional<Vec2> lastPositoin_;
  std::optional<float> lastRotate_;
};

}  // namespace diraraz
