/*
 * Shows a stamp by filling a view with the names of its pictures and the number of its motion,
 * then starting the view's animation. `SetUp` and `Prepare` both go through `Exists` first, so an
 * id out of range or without a figure touches nothing. The word is optional and is checked
 * separately.
 */
#include "economy/stamps/stamp_effect.h"

#include <fmt/core.h>

#include "platform/ui/stage.h"

namespace diraraz::StampEffect {
namespace {

using enum Motion;

// Chosen to suit each drawing: greetings bow and bounce, cheers hop, doubts wobble.
constexpr Motion kMotions[kCount] = {
    Bounce, Hop,   Pulse,  Wobble, Bounce, Sway,  Hop,    Pulse,  Wobble, Bounce,  // 1-10
    Sway,   Pulse, Hop,    Wobble, Bounce, Pulse, Sway,   Hop,    Wobble, Bounce,  // 11-20
    Pulse,  Sway,  Hop,    Bounce, Wobble, Pulse, Hop,    Sway,   Bounce, Wobble,  // 21-30
    Pulse,  Hop,   Sway,   Bounce, Wobble, Pulse, Hop,    Bounce, Sway,   Wobble,  // 31-40
    Pulse,  Hop,   Bounce, Sway,   Wobble, Pulse, Hop,    Bounce, Sway,   Pulse,   // 41-50
    Wobble, Hop,   Bounce, Pulse,  Sway,   Hop,   Wobble, Pulse,                   // 51-58
};

std::string WordOf(int id) { return FigureOf(id) + "_word"; }

}  // namespace

std::string FigureOf(int id) { return fmt::format("stamps/{}", id); }

bool Exists(int id) { return id >= 1 && id <= kCount && ui::Image::Exists(FigureOf(id)); }

// The table starts at stamp 1, hence the shift: stamp 54 reads entry 53, Pulse. An id out of range
// gets Bounce instead of reading past the table.
Motion MotionOf(int id) { return id >= 1 && id <= kCount ? kMotions[id - 1] : Bounce; }

bool SetUp(const ui::View& view, int id) {
  if (!Exists(id)) return false;
  const std::string word = WordOf(id);
  view.Set("figure", FigureOf(id));
  // Set even without a word, so that a view used again does not keep the word of its previous
  // stamp.
  view.Set("word", ui::Image::Exists(word) ? word : std::string());
  // The view receives the enum's number, Bounce as 0 up to Hop as 4, so reordering `Motion`
  // changes what it is told.
  view.Set("motion", static_cast<int>(MotionOf(id)));
  view.Animator("stampAnimator").Play("Beats");
  return true;
}

// The figure and the word fill the whole of the stamp's box.
bool Prepare(int id, Vec2 size) {
  if (!Exists(id)) return false;
  const bool figure = ui::Stage::PreloadPicture(FigureOf(id), size);
  const std::string word = WordOf(id);
  // The word's preload stands before `figure` because `||` stops at the first true: the other way
  // round, a freshly drawn figure would leave the word undrawn.
  return (ui::Image::Exists(word) && ui::Stage::PreloadPicture(word, size)) || figure;
}

}  // namespace diraraz::StampEffect
