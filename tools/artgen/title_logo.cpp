// The app's name in gold, under a crown and a fan of cards, with the game's name on a ribbon.
#include <array>

#include "lettering.h"
#include "logos.h"
#include "shapes.h"

namespace diraraz::art {
namespace {

constexpr QSizeF kSize(400, 200);
constexpr double kMiddle = kSize.width() / 2;

void DrawHalo(Svg& svg) {
  svg.Group({{kMiddle, 98}}, [&] {
    svg.Fill(Disc({}, 98), svg.Radial({}, 98, {{0.3, kGold, 0.5}, {1, kGold, 0}}));
    svg.Fill(Rays(28, 98), svg.Radial({}, 98, {{0.4, kPaleGold, 0.5}, {1, kPaleGold, 0}}));
  });
}

// Two cards to either side of the crown, the outer ones underneath.
void DrawFan(Svg& svg) {
  struct FanCard {
    const char* suit;
    Color ink;
    double angle;
  };
  constexpr QPointF kPivot(kMiddle, 232);
  constexpr double kReach = 166;
  for (const auto& [suit, ink, angle] :
       {FanCard{"club", kInk, -33}, FanCard{"diamond", "#cf1f35", 33},
        FanCard{"heart", "#cf1f35", -19}, FanCard{"spade", kInk, 19}}) {
    svg.Group({.at = kPivot + Polar(kReach, angle), .angle = angle}, [&] {
      const QRectF card = Around({}, 50, 70);
      svg.Stroke(Box(card, 5), kInk, 3);
      svg.Fill(Box(card, 5), svg.Vertical(card, {{0, kWhite}, {0.5, kIvory}, {1, "#a8946a"}}));
      svg.Stroke(Box(Inset(card, 3), 3), kOldGold, 1);
      svg.Draw(suit, {{angle / 12, -13}, 1.2}, {ink});
    });
  }
}

void DrawName(Svg& svg) {
  const QPainterPath name =
      Lettering("ポルタリオ", {Typeface::Mincho, 0.05}, Around({kMiddle, 110}, 366, 76), 0.9);
  Emboss(svg, name, kGoldHue, 8, 3.6);
}

void DrawSubtitle(Svg& svg) {
  constexpr QPointF kCenter(kMiddle, 174);
  svg.Draw("ribbon", {kCenter}, {"#b01f36", "#5c0f1c", kInk, 1.5});
  const QPainterPath subtitle =
      Lettering("大富豪", {Typeface::Mincho, 0.3}, Around(kCenter, 120, 25));
  svg.Stroke(subtitle, "#4a0a16", 3, {0, 0.8});
  svg.Stroke(subtitle, kIvory, 0.7);
  svg.Fill(subtitle, kIvory);
}

}  // namespace

void AddTitleLogo(Pictures& pictures) {
  Svg svg(kSize);
  DrawHalo(svg);
  DrawFan(svg);
  svg.Draw("crown", {{kMiddle, 40}, 0.82}, {kGold, "#cf1f35", "#3d2206", 2});
  DrawSubtitle(svg);
  DrawName(svg);
  for (const Pose& pose : {Pose{{44, 52}, 0.9}, Pose{{356, 48}, 1.1}, Pose{{374, 68}, 0.5},
                           Pose{{243, 10}, 0.6}, Pose{{24, 70}, 0.45}}) {
    svg.Draw("glint", pose, {kPaleGold});
  }
  pictures.emplace("logos/title", std::move(svg));
}

}  // namespace diraraz::art
