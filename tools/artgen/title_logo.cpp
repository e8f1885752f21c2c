// The app's name in gold, under a crown and a fan of cards, with the game's name on a ribbon.

#include "lettering.h"
#include "logos.h"
#include "shapes.h"

namespace diraraz::art {
namespace {

constexpr QSizeF kSize(400, 200);
constexpr double kMiddle = kSize.width() / 2;

void DrawHalo(Svg& svg) {
  constexpr double kRadius = 72;
  // Inside the group the origin is the halo's centre, so the gradients are centred there too. A
  // radius of 72 at y 72 makes the disc just touch the picture's top edge.
  svg.Group({{kMiddle, kRadius}}, [&] {
    svg.Fill(Disc({}, kRadius), svg.Radial({}, kRadius, {{0.3, kGold, 0.5}, {1, kGold, 0}}));
    svg.Fill(Star(30, kRadius, 24, 0.12),
             svg.Radial({}, kRadius, {{0.5, kPaleGold, 0.9}, {1, kGold, 0.1}}));
  });
}

// Two cards to either side of the crown, the outer ones underneath.
void DrawFan(Svg& svg) {
  struct FanCard {
    const char* suit;
    Color ink;
    double angle;
  };
  // The pivot lies 136 units below the picture's bottom edge, which keeps the arc of the cards
  // shallow.
  constexpr QPointF kPivot(kMiddle, 336);
  constexpr double kReach = 286;
  for (const auto& [suit, ink, angle] :
       {FanCard{"club", kInk, -20}, FanCard{"diamond", "#cf1f35", 20},
        FanCard{"heart", "#cf1f35", -11}, FanCard{"spade", kInk, 11}}) {
    svg.Group({.at = kPivot + Polar(kReach, angle), .angle = angle}, [&] {
      const QRectF card = Around({}, 50, 70);
      svg.Stroke(Box(card, 5), kInk, 3);
      svg.Fill(Box(card, 5), svg.Vertical(card, {{0, kWhite}, {0.5, kIvory}, {1, "#a8946a"}}));
      svg.Stroke(Box(Inset(card, 3), 3), kOldGold, 1);
      // The suit shifts the way its card leans, by 20 / 7 or about 2.9 units on the outer cards
      // and 1.6 on the inner ones, and 14 up, away from the plate.
      svg.Draw(suit, {{angle / 7, -14}, 1.15}, {ink});
    });
  }
}

// The plate behind the name also hides where the cards end.
void DrawPlate(Svg& svg) {
  const QPainterPath plate =
      Polygon({QPointF(5, 113), {36, 80}, {364, 80}, {395, 113}, {364, 146}, {36, 146}});
  // The fill covers the inner half of this line, leaving 3 units of ink outside; the gold edge
  // drawn last covers 1.1 of them.
  svg.Stroke(plate, kInk, 6);
  svg.Fill(plate, svg.Radial({kMiddle, 113}, 190, {{0, "#3d4fa3"}, {1, kIndigo}}));
  svg.Stroke(Lattice(QRectF(36, 80, 328, 66), 13), {kOldGold, 0.25}, 0.5);
  svg.Stroke(plate, "url(#gold)", 2.2);
}

void DrawName(Svg& svg) {
  const QPainterPath name =
      Lettering("ポルタリオ", {Typeface::Mincho, 0.07}, Around({kMiddle, 112}, 340, 72), 0.95);
  Emboss(svg, name, kGoldHue, 7.5, 3.4);
}

void DrawSubtitle(Svg& svg) {
  constexpr QPointF kCenter(kMiddle, 174);
  svg.Draw("ribbon", {kCenter}, {"#b01f36", "#5c0f1c", kInk, 1.5});
  const QPainterPath subtitle =
      Lettering("大富豪", {Typeface::Mincho, 0.3}, Around(kCenter, 120, 25));
  // Shifted down by 0.8, the dark line reaches 2.3 units below the letters but 0.7 above. The
  // ivory line covers 0.35 of each, so the rim looks like a shadow.
  svg.Stroke(subtitle, "#4a0a16", 3, {0, 0.8});
  svg.Stroke(subtitle, kIvory, 0.7);
  svg.Fill(subtitle, kIvory);
}

}  // namespace

void AddTitleLogo(Pictures& pictures) {
  Svg svg(kSize);
  DrawHalo(svg);
  DrawFan(svg);
  svg.Draw("crown", {{kMiddle, 44}, 0.96}, {kGold, "#cf1f35", "#3d2206", 2});
  DrawPlate(svg);
  DrawSubtitle(svg);
  DrawName(svg);
  for (const Pose& pose : {Pose{{44, 52}, 0.9}, Pose{{356, 48}, 1.1}, Pose{{374, 68}, 0.5},
                           Pose{{92, 16}, 0.55}, Pose{{24, 70}, 0.45}}) {
    svg.Draw("glint", pose, {kPaleGold});
  }
  // If the name is already taken, emplace keeps the earlier picture and this one is dropped.
  pictures.emplace("logos/title", std::move(svg));
}

}  // namespace diraraz::art
