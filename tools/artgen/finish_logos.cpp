// The plaques go from a broken plank to a crowned, laurelled banner.
#include <array>

#include <fmt/core.h>

#include "lettering.h"
#include "logos.h"
#include "shapes.h"

namespace diraraz::art {
namespace {

constexpr QSizeF kSize(240, 120);
constexpr QPointF kPlaqueCenter(120, 76);

struct FinishLogo {
  const char* name;
  const char* plaque;
  Color ground;
  Hue letters;
};

// A row's position becomes the number in its picture's name: "大貧民" is logos/finish_0 and "大富豪"
// logos/finish_4, so moving a row renames its plaque.
constexpr std::array<FinishLogo, 5> kFinishLogos = {{
    {"大貧民", "broken_plaque", "#4a4560", {"#dcd6f0", "#9c92c4", "#37305c"}},
    {"貧民", "wooden_plaque", "#8a5a30", {"#ffe6c4", "#e0a566", "#5c3412"}},
    {"平民", "plain_plaque", "#17754f", {"#dcffe0", "#6fdc8f", "#0c5226"}},
    {"富豪", "silver_plaque", "#2c3f8f", {"#e4eeff", "#9db8ee", "#27346b"}},
    {"大富豪", "gold_plaque", "#b01f36", kGoldHue},
}};

}  // namespace

void AddFinishLogos(Pictures& pictures) {
  for (int job = 0; const FinishLogo& logo : kFinishLogos) {
    Svg svg(kSize);
    svg.Draw(logo.plaque, {kPlaqueCenter}, {logo.ground, logo.letters.light, kInk, 2.5});
    // The word gets x 38 to 202 and y 48 to 102, but Emboss paints beyond that: its widest stroke
    // is 0.7 + 2.3 * 5.5 = 13.35, half of it outside the letters. A larger area or rim must leave
    // room for this.
    const QRectF area = Around(kPlaqueCenter - QPointF(0, 1), 164, 54);
    Emboss(svg, Lettering(logo.name, {Typeface::Gothic, 0.08}, area), logo.letters, 5.5, 0.7);
    pictures.emplace(fmt::format("logos/finish_{}", job++), std::move(svg));
  }
}

}  // namespace diraraz::art
