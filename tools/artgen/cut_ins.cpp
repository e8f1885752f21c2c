// A cut-in is a backdrop, a motif on the left and the effect's name, rising to the right.
#include <string_view>

#include <QTransform>
#include <fmt/core.h>

#include "lettering.h"
#include "logos.h"
#include "shapes.h"

namespace diraraz::art {
namespace {

constexpr QSizeF kSize(360, 160);
// Half of kSize. Must change with it, or the backdrops drift off centre.
constexpr QPointF kCenter(180, 80);
constexpr QPointF kMotifCenter(68, 82);
// With kNameWidth the untilted name box runs from 231 - 109 = 122 to 340, so it begins about where
// the motif's disc ends, at 68 + 56 = 124.
constexpr QPointF kNameCenter(231, 79);
constexpr double kNameWidth = 218;
// In degrees. As y grows downwards in SVG, a negative angle lifts the right end.
constexpr double kTilt = -5;

// The values of a hue run from light through main to dark.
constexpr Hue kScarlet = {"#ffc2a8", "#ff4430", "#7d0d14"};
constexpr Hue kFlame = {"#ffe27a", "#ff7a1a", "#8a1c08"};
constexpr Hue kRose = {"#ffd0e4", "#ff5c9d", "#82124a"};
constexpr Hue kMagenta = {"#f9c8ff", "#e04bf0", "#5d1070"};
constexpr Hue kViolet = {"#ddccff", "#9a63ff", "#341478"};
constexpr Hue kCobalt = {"#c4dcff", "#4a86ff", "#14287d"};
constexpr Hue kSky = {"#d2f5ff", "#2cc0ff", "#0a4780"};
constexpr Hue kTeal = {"#c4fff0", "#1fd6b5", "#07524f"};
constexpr Hue kGreen = {"#d2ffc4", "#3fd45a", "#0c5226"};
constexpr Hue kLime = {"#f6ffb0", "#b4e022", "#3f5c08"};
constexpr Hue kSand = {"#ffefc4", "#e3a857", "#6b3f16"};
constexpr Hue kSlate = {"#e4eaf7", "#93a3c9", "#2b3354"};
constexpr Hue kBlood = {"#ffb3bd", "#e81e45", "#330a33"};

enum class Backdrop { Blast, Streak, Glory, Chains };

// One row of the table below. The picture name becomes part of the key under which the result is
// stored, so it has to be unique.
struct CutIn {
  const char* picture;
  std::string_view name;  // a line break makes two lines
  const char* motif;
  Hue hue;
  Backdrop backdrop;
  // Rows that leave this out get the heavy gothic.
  Typeface typeface = Typeface::HeavyGothic;
};

using enum Backdrop;
// Besides picking the typeface, this selects the finer settings in DrawName.
constexpr Typeface kSolemn = Typeface::Mincho;

// The number of a "logo_yaku" is that of its board event.
constexpr CutIn kCutIns[] = {
    {"logo_yaku_10", "99車", "ambulance", kScarlet, Streak},
    {"logo_yaku_12", "ブラインド\nカード", "hidden_cards", kSlate, Glory},
    {"logo_yaku_13", "縛り", "suit_lock", kCobalt, Chains},
    {"logo_yaku_14", "数しば", "number_lock", kGreen, Chains},
    {"logo_yaku_15", "激しば", "burning_lock", kScarlet, Chains},
    {"logo_yaku_16", "両しば", "twin_locks", kViolet, Chains},
    {"logo_yaku_17", "片しば", "half_lock", kTeal, Chains},
    {"logo_yaku_18", "席替え", "chair", kLime, Glory},
    {"logo_yaku_19", "クーデター", "pierced_crown", kScarlet, Blast},
    {"logo_yaku_20", "ダウン\nナンバー", "down_arrows", kCobalt, Streak},
    {"logo_yaku_21", "8切り", "cut_card", kSky, Streak},
    {"logo_yaku_22", "4止め", "stop_hand", kFlame, Blast},
    {"logo_yaku_23", "11バック", "u_turn", kViolet, Streak},
    {"logo_yaku_24", "強化\n11バック", "charged_u_turn", kMagenta, Blast},
    {"logo_yaku_25", "エンペラー", "imperial_crown", kGoldHue, Glory, kSolemn},
    {"logo_yaku_27", "下剋上", "rising_helmet", kFlame, Glory, kSolemn},
    {"logo_yaku_28", "5スキップ", "hop", kGreen, Streak},
    {"logo_yaku_29", "スペ3返し", "spade_three", kCobalt, Blast},
    {"logo_yaku_30", "天変地異", "volcano", kBlood, Blast, kSolemn},
    {"logo_yaku_31", "9リバース", "nine_cycle", kTeal, Streak},
    {"logo_yaku_32", "オーメン", "evil_eye", kBlood, Glory, kSolemn},
    {"logo_yaku_35", "ナナサン\n革命", "three_sevens", kGoldHue, Blast},
    {"logo_yaku_36", "ろくろ首", "long_neck", kViolet, Glory, kSolemn},
    {"logo_yaku_37", "砂嵐", "whirlwind", kSand, Streak, kSolemn},
    {"logo_yaku_38", "7渡し", "gift", kRose, Glory},
    {"logo_yaku_39", "階段", "stairs", kSky, Glory},
    {"logo_yaku_40", "10捨て", "bin", kLime, Streak},
    {"logo_yaku_41", "13スキップ", "winged_skip", kFlame, Streak},
    {"logo_yaku_42", "12ボンバー", "bomb", kFlame, Blast},
    {"logo_yaku_43", "12リバース", "queen_cycle", kRose, Streak},
    {"logo_yaku_44", "カード交換", "swap", kTeal, Glory},
    {"cutin_start", "スタート", "dealt_cards", kGoldHue, Streak},
    {"cutin_revolution", "革命", "banner", kScarlet, Blast, kSolemn},
    {"cutin_counter_revolution", "革命返し", "crossed_banners", kSky, Blast, kSolemn},
    {"cutin_fall", "都落ち", "fallen_crown", kSlate, Streak, kSolemn},
};

// Backdrops are drawn around the origin.

void DrawBlast(Svg& svg, const Hue& hue) {
  // 2.25 is the canvas's 360 / 160, so round stars fill its shape: a radius of 76 becomes 171
  // across and 76 down, near the half-size of 180 by 80.
  const QTransform widen = QTransform::fromScale(2.25, 1);
  const QPainterPath outer = widen.map(Star(29, 76, 57, 0.13));
  // Painted from the largest star to the smallest: 76, 71, then 65. What each leaves uncovered
  // forms the dark, main and light rims around the dark middle on which the name stands.
  svg.Stroke(outer, kInk, 4);
  svg.Fill(outer, hue.main);
  svg.Fill(widen.map(Star(29, 71, 52, 0.13)), hue.light);
  svg.Fill(widen.map(Star(29, 65, 47, 0.13)), hue.dark);
}

void DrawStreak(Svg& svg, const Hue& hue) {
  constexpr int kBristles = 13;
  constexpr int kSpeedLines = 12;
  // A flat diamond around (x, y), `reach` to either side and `height` up and down.
  const auto sliver = [](double x, double y, double reach, double height) {
    return Polygon({QPointF(x - reach, y), {x, y - height}, {x + reach, y}, {x, y + height}});
  };
  svg.Group({.angle = kTilt}, [&] {
    QPainterPath stroke;
    for (int i = 0; i < kBristles; ++i) {
      // Integer division makes the middle bristle 6, so y runs evenly from -45 to 45. At a
      // half-height of 13 and a spacing of 7.5, neighbours overlap into one brush stroke.
      const double y = (i - kBristles / 2) * 7.5;
      // The last term slants the ends: the top bristle moves 9 to the right, the bottom one 9 to
      // the left.
      stroke.addPath(sliver(24 * Scatter(i + 3) - 12 - y * 0.2, y, 160, 13));
    }
    // The fill follows the stroke and covers its inner half, which leaves a rim outside.
    svg.Stroke(stroke, hue.main, 3);
    svg.Fill(stroke,
             svg.Linear({-170, 0}, {170, 0}, {{0, hue.main}, {0.5, hue.dark}, {1, hue.main}}));
    QPainterPath lines;
    for (int i = 0; i < kSpeedLines; ++i) {
      // Subtracting 5.5 centres the twelve lines, from -60.5 to 60.5.
      lines.addPath(sliver(200 * Scatter(i) - 100, (i - 5.5) * 11, 72, 1.3));
    }
    svg.Fill(lines, hue.light);
  });
}

void DrawGlory(Svg& svg, const Hue& hue) {
  // Stretched like the blast, so the rays reach about 79 * 2.25 = 178 to the sides.
  const QPainterPath rays = QTransform::fromScale(2.25, 1).map(Star(40, 79, 30, 0.15));
  svg.Fill(rays, svg.Radial({}, 180, {{0.2, hue.light}, {0.6, hue.main}, {1, hue.main, 0.6}}));
  svg.Group({.angle = kTilt}, [&] {
    // A long hexagon, pointed at both ends, that gives the name a dark ground across the rays.
    const QPainterPath band =
        Polygon({QPointF(-150, -40), {152, -40}, {174, 0}, {152, 40}, {-150, 40}, {-172, 0}});
    svg.Fill(band, hue.dark);
    svg.Stroke(band, "url(#gold)", 3);
  });
}

// A chain runs above the name and another below it.
void DrawChains(Svg& svg, const Hue& hue) {
  constexpr int kLinks = 8;
  constexpr double kLinkLength = 36;
  constexpr Inks kSteel = {.line = kInk, .lineWidth = 2};
  // The streak is the ground for the chains, so it has to come first.
  DrawStreak(svg, hue);
  // Each chain starts at its left end and climbs with the tilt: over 252 units it rises by about
  // 22, so the upper one goes from -43 to about -65.
  for (const Pose& chain : {Pose{{-116, -43}, 1, kTilt}, Pose{{-104, 67}, 1, kTilt}}) {
    svg.Group(chain, [&] {
      for (int i = 0; i < kLinks; ++i) svg.Draw("open_link", {{i * kLinkLength, 0}}, kSteel);
      // Edge links sit halfway between open ones, at 18, 54 and so on to 234, hence one fewer.
      // Drawn second, they lie over the open links they join.
      for (int i = 1; i < kLinks; ++i)
        svg.Draw("edge_link", {{(i - 0.5) * kLinkLength, 0}}, kSteel);
    });
  }
}

void DrawBackdrop(Svg& svg, const CutIn& cutIn) {
  // Without a default, a compiler can warn when a new backdrop has no case here.
  switch (cutIn.backdrop) {
    case Blast:
      return DrawBlast(svg, cutIn.hue);
    case Streak:
      return DrawStreak(svg, cutIn.hue);
    case Glory:
      return DrawGlory(svg, cutIn.hue);
    case Chains:
      return DrawChains(svg, cutIn.hue);
  }
}

// Places itself on the canvas, unlike the backdrops, which AddCutIns has to shift.
void DrawMotif(Svg& svg, const CutIn& cutIn) {
  const Hue& hue = cutIn.hue;
  svg.Group({kMotifCenter}, [&] {
    // The line covers radii 52 to 60. The disc hides its inner half and the gold ring, from 54.25
    // to 57.75, most of the rest, so a thin dark edge remains outside the gold.
    svg.Stroke(Disc({}, 56), kInk, 8);
    svg.Fill(Disc({}, 56), svg.Radial({}, 56, {{0.1, hue.light}, {0.6, hue.main}, {1, hue.dark}}));
    svg.Fill(Rays(14, 55), {kWhite, 0.16});
    svg.Stroke(Disc({}, 56), "url(#gold)", 3.5);
    svg.Draw(cutIn.motif, {.angle = kTilt}, {hue.main, hue.light, kInk, 3});
  });
}

void DrawName(Svg& svg, const CutIn& cutIn) {
  const bool solemn = cutIn.typeface == kSolemn;
  const Setting setting = {cutIn.typeface, solemn ? 0.04 : 0.06, 1.4, solemn ? 0.1 : 0.2};
  const auto drawLine = [&](std::string_view text, QPointF center, double height) {
    const QPainterPath line =
        Lettering(text, setting, Around(center, kNameWidth - 2 * qAbs(center.x()), height), 0.62);
    // Measured on the finished outline, because long text may come out lower than the height asked
    // for. Outline and solemn extra then grow with the letters: a size of 60 gives 5 + 3 = 8.
    const double size = line.boundingRect().height();
    Emboss(svg, line, cutIn.hue, 5 + size / 20, solemn ? size / 34 : 0);
  };
  svg.Group({.at = kNameCenter, .angle = kTilt}, [&] {
    // Splits at the first break, so a name can have two lines at most.
    const size_t lineBreak = cutIn.name.find('\n');
    if (lineBreak == std::string_view::npos) return drawLine(cutIn.name, {}, 90);
    // The two boxes, from -58 to -4 and from 1 to 59, do not overlap before the tilt. Their
    // opposite offsets stagger the lines.
    drawLine(cutIn.name.substr(0, lineBreak), {-6, -31}, 54);
    // The + 1 skips the break itself.
    drawLine(cutIn.name.substr(lineBreak + 1), {2, 30}, 58);
  });
}

// Positions are on the canvas, near its edges. Called last, so the glints shine on top of
// everything.
void DrawGlints(Svg& svg) {
  for (const Pose& pose :
       {Pose{{349, 11}, 1}, Pose{{306, 148}, 0.8}, Pose{{128, 17}, 0.7}, Pose{{16, 136}, 0.7}}) {
    svg.Draw("glint", pose, {kWhite});
  }
}

}  // namespace

void AddCutIns(Pictures& pictures) {
  for (const CutIn& cutIn : kCutIns) {
    Svg svg(kSize);
    // Shifts the origin to the middle of the canvas, which the backdrops expect. The calls that
    // follow paint over it, so their order is the stacking order.
    svg.Group({kCenter}, [&] { DrawBackdrop(svg, cutIn); });
    DrawMotif(svg, cutIn);
    DrawName(svg, cutIn);
    DrawGlints(svg);
    // The key is the folder plus the row's picture name. The picture is moved out, so this must
    // stay its last use in the loop.
    pictures.emplace(fmt::format("logos/{}", cutIn.picture), std::move(svg));
  }
}

}  // namespace diraraz::art
