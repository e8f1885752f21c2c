// Words as outlines, which can be squeezed, slanted, rimmed and shaded like any other shape.
#pragma once

#include <string_view>

#include "svg.h"

namespace diraraz::art {

enum class Typeface { Gothic, HeavyGothic, Mincho };

struct Setting {
  Typeface typeface = Typeface::HeavyGothic;
  double gap = 0.04;      // between the ink of two letters, in ems
  double digitScale = 1;  // digits may tower over the other letters
  double slant = 0;       // shift to the right per unit of height
};

// One line, as large as fits into `area` and centred there. A line that is too wide is first
// narrowed, to the share `narrowest` of its width at most.
QPainterPath Lettering(std::string_view text, const Setting& setting, const QRectF& area,
                       double narrowest = 0.75);

// Paints letters as a polished, rimmed block that stands out from any ground. `rim` is how far
// the block reaches beyond the letters; `weight` thickens the letters themselves.
void Emboss(Svg& svg, const QPainterPath& letters, const Hue& hue, double rim, double weight = 0);

}  // namespace diraraz::art
