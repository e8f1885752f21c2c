// The pictures of the stamps and how each one moves. Stamp n is drawn as "stamps/n", with its
// word, if any, as "stamps/n_word" over it.
#pragma once

#include <string>

#include "platform/ui/view.h"

namespace diraraz::StampEffect {

// The stamps that have pictures are 1 to this.
inline constexpr int kCount = 58;

enum class Motion { Bounce, Pulse, Wobble, Sway, Hop };

std::string FigureOf(int id);
bool Exists(int id);
Motion MotionOf(int id);

// Shows stamp `id` on `view`, a StampEffect, and sets it moving. False, and nothing shown, for an
// id without a picture.
bool SetUp(const ui::View& view, int id);

// Rasterises stamp `id`'s pictures for a StampEffect of `size` units, ahead of their first
// showing. Returns false when there was nothing left to draw.
bool Prepare(int id, Vec2 size);

}  // namespace diraraz::StampEffect
