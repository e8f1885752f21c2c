// The stamps that players send each other at the table: little round characters, a few symbols of
// the game, and five crowned ones that only missions give. Each is two pictures of 120 x 120, the
// figure and its word, so that the view can move them apart.
#include <string_view>

#include <QTransform>
#include <fmt/core.h>

#include "lettering.h"
#include "logos.h"
#include "shapes.h"

namespace diraraz::art {
namespace {

constexpr QSizeF kSize(120, 120);
// The round body spans y 17 to 83 and the word's area y 86 to 112, so the two pictures can be laid
// over each other without the word's letters covering the face.
constexpr QPointF kBodyCenter(60, 50);
constexpr double kBodyRadius = 33;
constexpr QPointF kWordCenter(60, 99);
constexpr double kOutline = 3;

// Stamps name these by position, and so do DrawFront's letters and the palette's button. A new hue
// belongs at the end, as moving one recolours whatever counts on its place.
constexpr Hue kHues[] = {
    {"#fff0b8", "#ffc43d", "#8a5a08"},  // gold
    {"#d7ddff", "#6f7fe8", "#232a55"},  // indigo
    {"#c9f5d8", "#3fbf78", "#0f5a3c"},  // felt
    {"#ffc9cf", "#f0506a", "#8e1b2c"},  // crimson
    {"#ffd9ec", "#ff8cc0", "#8a2358"},  // pink
    {"#ffe0c2", "#ff9a3d", "#8a3c08"},  // orange
    {"#ead6ff", "#a779f0", "#46207a"},  // violet
    {"#c8f4f4", "#36c2c9", "#0d5559"},  // teal
};

// A Blob and a Cat have a face and differ by the ears. A Symbol is a disc with a figure from the
// sheets on it.
enum class Body { Blob, Cat, Symbol };
enum class Eyes {
  Dots,
  Happy,
  Wink,
  Closed,
  Angry,
  Sad,
  Big,
  Dizzy,
  Hearts,
  Stars,
  Shades,
  Sleepy,
  Sly
};
enum class Mouth { Smile, Open, Frown, O, Flat, Grin, Wavy, Kitty, Tongue };
// Glory and Flames are drawn behind the body by DrawBehind, and Crown has a part both behind and
// in front. The others belong to DrawFront.
enum class Extra {
  None,
  Blush,
  Sweat,
  Tears,
  Anger,
  Sparkles,
  Love,
  Zzz,
  Question,
  Exclaim,
  Flames,
  Bolt,
  Crown,
  Card,
  Confetti,
  Glory
};

// One row of the table. The fields are filled by position, so a Symbol still lists eyes and a
// mouth to get as far as `extra` and `symbol`, although DrawFigure ignores both for it.
struct Stamp {
  std::string_view word;
  Body body;
  int hue;
  Eyes eyes = Eyes::Dots;
  Mouth mouth = Mouth::Smile;
  Extra extra = Extra::None;
  // Must be set for a Symbol, whose picture is looked up by this name; for the other bodies it is
  // not read.
  const char* symbol = nullptr;  // a figure of the sheets, in place of a face
};

using enum Body;
using enum Eyes;
using enum Mouth;
using enum Extra;

// By id, from 1. The last five are the rewards of missions.
constexpr Stamp kStamps[] = {
    {"よろしく", Blob, 0, Happy, Smile, Blush},
    {"ありがとう", Cat, 4, Happy, Kitty, Love},
    {"ナイス！", Blob, 2, Stars, Open, Sparkles},
    {"ドンマイ", Blob, 1, Dots, Smile, Sweat},
    {"強い…", Blob, 3, Big, O, Sweat},
    {"おつかれ", Cat, 5, Closed, Kitty, Blush},
    {"やった！", Blob, 5, Happy, Open, Confetti},
    {"ごめん", Blob, 7, Sad, Frown, Sweat},
    {"えっ！？", Cat, 1, Big, O, Exclaim},
    {"うーん", Blob, 6, Closed, Wavy, Question},
    {"まだまだ", Blob, 3, Angry, Grin, Flames},
    {"いくぞ！", Cat, 3, Angry, Open, Bolt},
    {"すごい！", Blob, 0, Stars, Open, Sparkles},
    {"あせる…", Blob, 7, Dizzy, Wavy, Sweat},
    {"くやしい", Cat, 6, Sad, Wavy, Tears},
    {"ふふん", Blob, 4, Sly, Smile, None},
    {"お先に", Cat, 2, Wink, Tongue, Sparkles},
    {"待って！", Blob, 1, Big, Open, Sweat},
    {"ＧＧ", Blob, 2, Happy, Grin, Sparkles},
    {"もう一回", Cat, 5, Angry, Grin, Flames},
    {"おめでとう", Blob, 4, Happy, Open, Confetti},
    {"ピンチ！", Blob, 3, Dizzy, O, Sweat},
    {"ラッキー", Cat, 0, Wink, Tongue, Sparkles},
    {"ねむい…", Blob, 6, Sleepy, Flat, Zzz},
    {"革命だ！", Symbol, 3, Dots, Smile, Glory, "banner"},
    {"しまった", Blob, 1, Closed, Frown, Sweat},
    {"どうぞ", Cat, 7, Happy, Smile, Blush},
    {"はやく！", Blob, 5, Angry, Wavy, Anger},
    {"なるほど", Blob, 2, Closed, Smile, Exclaim},
    {"ドキドキ", Cat, 4, Big, Wavy, Love},
    {"キター！", Blob, 0, Stars, Open, Bolt},
    {"よゆう", Cat, 1, Shades, Smile, Sparkles},
    {"またね", Blob, 7, Happy, Open, Blush},
    {"こんにちは", Cat, 0, Dots, Open, Blush},
    {"おはよう", Blob, 5, Happy, Open, Sparkles},
    {"おやすみ", Cat, 6, Sleepy, Kitty, Zzz},
    {"パス！", Symbol, 1, Dots, Smile, None, "stop_hand"},
    {"８切り！", Symbol, 7, Dots, Smile, None, "cut_card"},
    {"大富豪！", Symbol, 0, Dots, Smile, Glory, "crown"},
    {"大貧民…", Blob, 1, Sad, Frown, Tears},
    {"ひえ〜", Cat, 7, Dizzy, O, Tears},
    {"てへっ", Blob, 4, Wink, Tongue, Blush},
    {"お見事", Cat, 2, Closed, Smile, Sparkles},
    {"いいね！", Blob, 0, Hearts, Open, Love},
    {"グッド", Symbol, 2, Dots, Smile, Sparkles, "heart_card"},
    {"ぐぬぬ", Blob, 3, Angry, Wavy, Anger},
    {"りょうかい", Cat, 1, Dots, Kitty, None},
    {"よしっ！", Blob, 2, Angry, Grin, Sparkles},
    {"わーい", Cat, 5, Happy, Open, Confetti},
    {"ばいばい", Blob, 6, Happy, Smile, None},
    {"しーっ", Cat, 7, Closed, O, None},
    {"ボンバー", Symbol, 5, Dots, Smile, Flames, "bomb"},
    {"最強", Blob, 3, Shades, Grin, Flames},
    {"王者", Blob, 0, Happy, Grin, Crown},
    {"伝説", Cat, 0, Shades, Smile, Crown},
    {"天才", Blob, 0, Stars, Open, Crown},
    {"達人", Cat, 0, Closed, Smile, Crown},
    {"神", Blob, 0, Hearts, Open, Crown},
};
// Ids count from 1, so the last five of 58 stamps are 54 to 58. From this id on the word is gold.
// A stamp added before the rewards moves this number too.
constexpr int kFirstMissionReward = 54;

// Places a point on the face in units of the body's radius, with y downwards. At(0.38, -0.1), the
// right eye, is (72.54, 46.7).
QPointF At(double x, double y) { return kBodyCenter + QPointF(x * kBodyRadius, y * kBodyRadius); }

// `bend` pulls the curve without lying on it: the middle of the arc comes halfway between the
// chord and `bend`. With `bend` on the chord the arc is a straight line, which the flat mouth
// uses.
QPainterPath Arc(QPointF from, QPointF bend, QPointF to) {
  QPainterPath path(from);
  path.quadTo(bend, to);
  return path;
}

// The curve is written for a size of 20 around the origin and then scaled, so a heart of size 17
// is about 16.3 wide. It starts and ends at the lower tip.
QPainterPath Heart(QPointF center, double size) {
  QPainterPath path;
  path.moveTo(0, 9.8);
  path.cubicTo(-2.6, 5.4, -9.6, 1.2, -9.6, -4);
  path.cubicTo(-9.6, -10.2, -1.6, -11, 0, -5);
  path.cubicTo(1.6, -11, 9.6, -10.2, 9.6, -4);
  path.cubicTo(9.6, 1.2, 2.6, 5.4, 0, 9.8);
  return QTransform().translate(center.x(), center.y()).scale(size / 20, size / 20).map(path);
}

// Hangs from its tip, so the position is the top of the drop and not its middle. It is 1.6 times
// `size` long: 11.2 units for the sweat's 7.
QPainterPath Drop(QPointF tip, double size) {
  QPainterPath path(tip);
  path.cubicTo(tip + QPointF(size * 0.7, size), tip + QPointF(size * 0.6, size * 1.6),
               tip + QPointF(0, size * 1.6));
  path.cubicTo(tip + QPointF(-size * 0.6, size * 1.6), tip + QPointF(-size * 0.7, size), tip);
  return path;
}

QPainterPath BodyShape() {
  QPainterPath shape;
  shape.addEllipse(kBodyCenter, kBodyRadius * 1.08, kBodyRadius);
  return shape;
}

// A cat's ears stand behind its head, whose outline closes them off. `reach` shrinks them round
// their middle, for the inside of the ear.
QPainterPath Ears(double reach = 1) {
  QPainterPath ears;
  for (const double side : {-1.0, 1.0}) {
    const QPointF tip = At(side * 0.8, -1.3);
    const QPointF outer = At(side * 1.0, -0.4);
    const QPointF inner = At(side * 0.22, -0.9);
    const QPointF middle = (outer + inner + tip) / 3;
    // Each corner moves along the line to the middle of its ear. At 1 it stays where it is, and at
    // 0.55 the ear keeps its shape and shrinks inside the full one.
    ears.addPath(Polygon({middle + (outer - middle) * reach, middle + (tip - middle) * reach,
                          middle + (inner - middle) * reach}));
  }
  return ears;
}

// Draws one eye around `at`. `side` is -1 for the left eye of the picture and 1 for the right, and
// mirrors whatever is not symmetrical, such as brows and pupils. Lengths are shares of the body's
// radius, while line widths are plain units.
void DrawEye(Svg& svg, Eyes eyes, QPointF at, double side) {
  const double r = kBodyRadius;
  const auto line = [&](const QPainterPath& path, double width = kOutline) {
    svg.Stroke(path, kInk, width);
  };
  // The glint sits to the upper left in both eyes and is not mirrored, as if one light fell on the
  // whole face.
  const auto dot = [&](double size) {
    svg.Fill(Disc(at, size * r), kInk);
    svg.Fill(Disc(at + QPointF(-0.04 * r, -0.05 * r), size * 0.4 * r), kWhite);
  };
  // Offsets from the middle of the eye, to be added together. `down` is shorter than `up`, so
  // where a shape must be symmetrical the code subtracts `up` instead.
  const QPointF left(-0.14 * r, 0), right(0.14 * r, 0), up(0, -0.14 * r), down(0, 0.1 * r);
  switch (eyes) {
    case Dots:
      return dot(0.12);
    case Happy:
      return line(Arc(at + left + down, at + up * 1.4, at + right + down));
    case Wink:
      // The eye on the left of the picture stays open and the right one closes.
      if (side < 0) return dot(0.12);
      return line(Arc(at + left + down, at + up * 1.4, at + right + down));
    case Closed:
      return line(Arc(at + left, at + down, at + right));
    case Sleepy:
      // The lower curve is the closed lid; the thinner, flatter one above it suggests its weight.
      line(Arc(at + left, at + down * 1.4, at + right));
      return line(Arc(at + left * 1.1 + up * 0.3, at + up * 0.1, at + right * 1.1 + up * 0.3), 2);
    // The inner ends of the brows, towards the middle of the face, go down in anger and up in
    // sorrow.
    case Angry:
      dot(0.11);
      return line(Arc(at + QPointF(side * 0.2 * r, -0.3 * r), at + QPointF(0, -0.27 * r),
                      at + QPointF(-side * 0.16 * r, -0.16 * r)));
    case Sad:
      dot(0.11);
      return line(Arc(at + QPointF(side * 0.18 * r, -0.18 * r), at + QPointF(0, -0.28 * r),
                      at + QPointF(-side * 0.18 * r, -0.3 * r)));
    case Sly:
      svg.Fill(Box(Around(at + QPointF(0, 0.03 * r), 0.3 * r, 0.1 * r), 0.05 * r), kInk);
      return line(Arc(at + left * 1.1 + up * 0.2, at + up * 0.05, at + right * 1.1 + up * 0.2), 2);
    case Big:
      svg.Fill(Disc(at, 0.2 * r), kWhite);
      svg.Stroke(Disc(at, 0.2 * r), kInk, 2.4);
      // The pupil lies slightly outwards and down, by 0.03 of the radius or about one unit, so the
      // two eyes look apart in surprise.
      svg.Fill(Disc(at + QPointF(side * 0.03 * r, 0.03 * r), 0.1 * r), kInk);
      return svg.Fill(Disc(at + QPointF(side * 0.01 * r, -0.01 * r), 0.035 * r), kWhite);
    case Dizzy: {
      QPainterPath cross;
      cross.moveTo(at + left + up * 0.8);
      cross.lineTo(at + right - up * 0.8);
      cross.moveTo(at + right + up * 0.8);
      cross.lineTo(at + left - up * 0.8);
      return line(cross);
    }
    case Hearts:
      svg.Stroke(Heart(at, 0.42 * r), kInk, 2);
      return svg.Fill(Heart(at, 0.42 * r), "#ff3d6a");
    case Stars: {
      // Star is built around the origin, so it has to be moved to the eye before it is drawn.
      const QPainterPath star =
          QTransform::fromTranslate(at.x(), at.y()).map(Star(5, 0.22 * r, 0.1 * r));
      // The outline goes first and the fill covers its inner half, so one unit of the two remains
      // visible and the points stay sharp.
      svg.Stroke(star, kInk, 2);
      return svg.Fill(star, "#ffe94a");
    }
    case Shades:
      return;  // drawn across both eyes
  }
}

// Draws both lenses and the bridge at once, in place of the two calls of DrawEye. The lenses have
// the same centres as the eyes, so the glasses must move when those do.
void DrawShades(Svg& svg) {
  const double r = kBodyRadius;
  QPainterPath glasses;
  for (const double side : {-1.0, 1.0}) {
    glasses.addRoundedRect(Around(At(side * 0.38, -0.1), 0.5 * r, 0.3 * r), 0.1 * r, 0.1 * r);
  }
  glasses.addRect(Around(At(0, -0.16), 0.4 * r, 0.07 * r));
  svg.Fill(glasses, kInk);
  // The gleam is a slanted strip on the left lens alone, and has to follow the dark fill to be
  // seen.
  svg.Fill(Polygon({At(-0.56, -0.2), At(-0.44, -0.2), At(-0.52, -0.02), At(-0.6, -0.02)}),
           {kWhite, 0.7});
}

// Draws the mouth around a point 0.32 of the radius below the middle of the body, at about y 60.6.
// Filled mouths get their outline last, so that the colour inside does not eat into the line.
void DrawMouth(Svg& svg, Mouth mouth) {
  const double r = kBodyRadius;
  const QPointF at = At(0, 0.32);
  switch (mouth) {
    case Smile:
      return svg.Stroke(Arc(at - QPointF(0.2 * r, 0.04 * r), at + QPointF(0, 0.2 * r),
                            at + QPointF(0.2 * r, -0.04 * r)),
                        kInk, kOutline);
    case Open:
    case Tongue: {
      QPainterPath open(at - QPointF(0.24 * r, 0.08 * r));
      open.quadTo(at + QPointF(0, -0.02 * r), at + QPointF(0.24 * r, -0.08 * r));
      open.quadTo(at + QPointF(0.2 * r, 0.36 * r),
                  at - QPointF(0.24 * r, 0.08 * r) + QPointF(0, 0));
      open.closeSubpath();
      svg.Fill(open, "#7a1224");
      svg.Fill(Disc(at + QPointF(0, 0.16 * r), 0.11 * r), "#ff7a8c");
      // A Tongue is the open mouth with a tongue hanging out of it. It is drawn before the mouth's
      // outline, so the lip runs across it.
      if (mouth == Tongue) {
        svg.Fill(Box(Around(at + QPointF(0.04 * r, 0.26 * r), 0.2 * r, 0.24 * r), 0.1 * r),
                 "#ff7a8c");
        svg.Stroke(Box(Around(at + QPointF(0.04 * r, 0.26 * r), 0.2 * r, 0.24 * r), 0.1 * r), kInk,
                   2);
      }
      return svg.Stroke(open, kInk, 2.6);
    }
    case Frown:
      return svg.Stroke(Arc(at + QPointF(-0.18 * r, 0.12 * r), at + QPointF(0, -0.08 * r),
                            at + QPointF(0.18 * r, 0.12 * r)),
                        kInk, kOutline);
    case O:
      svg.Fill(Disc(at + QPointF(0, 0.06 * r), 0.1 * r), "#7a1224");
      return svg.Stroke(Disc(at + QPointF(0, 0.06 * r), 0.1 * r), kInk, 2.4);
    case Flat:
      return svg.Stroke(Arc(at - QPointF(0.14 * r, 0), at, at + QPointF(0.14 * r, 0)), kInk,
                        kOutline);
    case Grin: {
      const QPainterPath teeth =
          Box(Around(at + QPointF(0, 0.04 * r), 0.52 * r, 0.22 * r), 0.1 * r);
      svg.Fill(teeth, kWhite);
      // The line between the rows of teeth comes before the frame, which covers its two ends.
      svg.Stroke(Arc(at - QPointF(0.26 * r, -0.04 * r), at + QPointF(0, 0.04 * r),
                     at + QPointF(0.26 * r, 0.04 * r)),
                 kInk, 1.6);
      return svg.Stroke(teeth, kInk, 2.4);
    }
    case Wavy: {
      QPainterPath wave(at - QPointF(0.24 * r, 0));
      // Four bends, each 0.12 of the radius wide, lead from -0.24 to 0.24. They swing up and down
      // in turn, beginning upwards.
      for (int i = 0; i < 4; ++i) {
        const double x = -0.24 + 0.12 * (i + 1);
        wave.quadTo(at + QPointF((x - 0.06) * r, (i % 2 ? 0.1 : -0.1) * r), at + QPointF(x * r, 0));
      }
      return svg.Stroke(wave, kInk, 2.6);
    }
    case Kitty: {
      // Two dips that meet in the middle, like the mouth of a cat.
      QPainterPath w(at - QPointF(0.2 * r, 0));
      w.quadTo(at + QPointF(-0.1 * r, 0.16 * r), at);
      w.quadTo(at + QPointF(0.1 * r, 0.16 * r), at + QPointF(0.2 * r, 0));
      return svg.Stroke(w, kInk, 2.6);
    }
  }
}

void DrawSparkle(Svg& svg, QPointF at, double scale, Color color = "#fff3a0") {
  svg.Draw("glint", {at, scale}, {color, kIvory, kInk, 1.2});
}

// Paints what the body will partly cover, so it has to run before the body is drawn. Extras
// without a part behind it leave the picture untouched.
void DrawBehind(Svg& svg, const Stamp& stamp, const Hue& hue) {
  if (stamp.extra == Glory || stamp.extra == Crown) {
    // The rays reach 56 units from (60, 52), which fits the picture's width of 120. Their paint
    // thins out to 0.2, so they end softly.
    const QPainterPath rays = QTransform::fromTranslate(60, 52).map(Star(16, 56, 30, 0.1));
    svg.Fill(rays, svg.Radial({60, 52}, 58, {{0.3, hue.light}, {1, hue.main, 0.2}}));
  }
  if (stamp.extra == Flames) {
    svg.Draw("flames", {{60, 46}, 0.95}, {"#ff6a1f", "#ffd84a", kInk, 2});
  }
}

// Paints the extras that lie over the finished body and face. The fixed points are in the corners
// beside the head, while those given by At follow the body.
void DrawFront(Svg& svg, const Stamp& stamp) {
  const double r = kBodyRadius;
  switch (stamp.extra) {
    case None:
    case Glory:
    case Flames:
      return;
    case Blush:
      for (const double side : {-1.0, 1.0})
        svg.Fill(Disc(At(side * 0.64, 0.2), 0.13 * r), {"#ff6f91", 0.55});
      return;
    case Sweat:
      svg.Fill(Drop(At(0.86, -0.78), 7), "#9fe3ff");
      return svg.Stroke(Drop(At(0.86, -0.78), 7), kInk, 2);
    case Tears:
      for (const double side : {-1.0, 1.0}) {
        // Each stream begins just under the middle of its eye and has the same distance from the
        // centre line, 0.38.
        const QPainterPath stream =
            Box(Around(At(side * 0.38, 0.22), 0.14 * r, 0.36 * r), 0.07 * r);
        svg.Fill(stream, "#7fd4ff");
        svg.Stroke(stream, kInk, 1.6);
      }
      return;
    case Anger: {
      QPainterPath mark;
      const QPointF at = At(0.78, -0.8);
      // One curve turned by quarter turns round its own middle gives the four strokes of the mark.
      for (int i = 0; i < 4; ++i) {
        const QTransform turn = QTransform().translate(at.x(), at.y()).rotate(90 * i);
        mark.addPath(turn.map(Arc({3, -9}, {2, -3}, {8, -2})));
      }
      // The same path is stroked wide in ink and then narrower in red, which leaves an ink rim of
      // 1.5 on either side.
      svg.Stroke(mark, kInk, 6);
      return svg.Stroke(mark, "#ff3030", 3);
    }
    case Sparkles:
      DrawSparkle(svg, {18, 18}, 1);
      DrawSparkle(svg, {102, 26}, 0.8);
      return DrawSparkle(svg, {104, 70}, 0.55);
    case Love:
      for (const auto& [at, size] : {std::pair{QPointF(101, 20), 17.0}, {QPointF(17, 30), 12.0}}) {
        svg.Stroke(Heart(at, size), kInk, 2);
        svg.Fill(Heart(at, size), "#ff3d6a");
      }
      return;
    case Zzz:
      for (const auto& [at, size] : {std::pair{QPointF(92, 14), 14.0}, {QPointF(104, 30), 10.0}}) {
        Emboss(svg, Lettering("Z", {}, Around(at, size, size)), kHues[1], 2);
      }
      return;
    case Question:
      return Emboss(svg, Lettering("？", {}, Around({100, 20}, 22, 26)), kHues[6], 2.5);
    case Exclaim:
      return Emboss(svg, Lettering("！", {}, Around({101, 20}, 20, 26)), kHues[3], 2.5);
    case Bolt:
      svg.Draw("bolt", {{100, 24}, 0.8, 15}, {"#ffe94a", kIvory, kInk, 2.5});
      return svg.Draw("bolt", {{19, 30}, 0.55, -20}, {"#ffe94a", kIvory, kInk, 2.5});
    case Crown:
      // Sits at about y 16.3, just at the top of the body, whose edge is at 17, so the crown rests
      // on the head.
      svg.Draw("plain_crown", {At(0, -1.02), 0.62}, {kGold, kIvory, kInk, 3});
      DrawSparkle(svg, {16, 20}, 0.9, kWhite);
      return DrawSparkle(svg, {104, 18}, 0.7, kWhite);
    case Card:
      return svg.Draw("heart_card", {{98, 52}, 0.55, 18}, {kGold, kIvory, kInk, 2.5});
    case Confetti:
      for (int i = 0; i < 9; ++i) {
        // Different starting points in Scatter give each bit its place and its turn. The bits fall
        // in x 8 to 112 and y 6 to 40, the same in each build.
        const QPointF at(8 + 104 * Scatter(i + 1), 6 + 34 * Scatter(i + 20));
        // Bits that would touch the face are left out, so fewer than nine appear. The first falls
        // at about (72.3, 18.3), 34 units from the centre and less than the 37 required, and is
        // dropped.
        if (QLineF(at, kBodyCenter).length() < r + 4) continue;
        const QPainterPath bit = QTransform()
                                     .translate(at.x(), at.y())
                                     .rotate(180 * Scatter(i + 7))
                                     .map(Box(Around({}, 7, 4), 1));
        // The remainder wraps the colours: there are eight hues, so the ninth bit is gold again.
        svg.Fill(bit, kHues[i % std::size(kHues)].main);
        svg.Stroke(bit, kInk, 1.2);
      }
      return;
  }
}

// Paints from back to front: the extras behind, the body, the face, then the extras in front.
// Nothing is erased, so each step relies on covering the one before.
Svg DrawFigure(const Stamp& stamp) {
  const Hue& hue = kHues[stamp.hue];
  Svg svg(kSize);
  DrawBehind(svg, stamp, hue);
  if (stamp.body == Symbol) {
    // Strokes of 7 and 4 reach 3.5 and 2 units beyond the disc, so a white rim of 1.5 sets the ink
    // off from a dark table.
    svg.Stroke(Disc(kBodyCenter, 40), kWhite, 7);
    svg.Stroke(Disc(kBodyCenter, 40), kInk, 4);
    svg.Fill(Disc(kBodyCenter, 40),
             svg.Radial(kBodyCenter, 40, {{0.1, hue.light}, {0.7, hue.main}, {1, hue.dark}}));
    // The rays end at 39, inside the disc's 40, and keep clear of its edge.
    svg.Fill(QTransform::fromTranslate(kBodyCenter.x(), kBodyCenter.y()).map(Rays(12, 39)),
             {kWhite, 0.18});
    svg.Draw(stamp.symbol, {kBodyCenter, 0.6}, {hue.main, hue.light, kInk, 3});
  } else {
    const QPainterPath body = BodyShape();
    if (stamp.body == Cat) {
      // The ears come before the body, which then covers their lower edges. They get the same
      // white and ink outline as the body, so both read as one figure.
      svg.Stroke(Ears(), kWhite, 8);
      svg.Stroke(Ears(), kInk, 2 * kOutline);
      svg.Fill(Ears(), hue.main);
      svg.Fill(Ears(0.55), {"#ffb3cf", 0.9});
    }
    svg.Stroke(body, kWhite, 8);
    svg.Stroke(body, kInk, 2 * kOutline);
    // The gradient starts to the upper left, where the gleam is, and is twice the body's radius
    // wide, so the dark tone gathers at the lower right.
    svg.Fill(body, svg.Radial(At(-0.3, -0.45), 2 * kBodyRadius,
                              {{0, hue.light}, {0.55, hue.main}, {1, hue.dark}}));
    // A soft gleam on the crown of the head.
    svg.Fill(QTransform()
                 .translate(At(-0.35, -0.6).x(), At(-0.35, -0.6).y())
                 .rotate(-30)
                 .map(Box(Around({}, 20, 9), 4.5)),
             {kWhite, 0.45});
    if (stamp.eyes == Shades) {
      DrawShades(svg);
    } else {
      for (const double side : {-1.0, 1.0}) DrawEye(svg, stamp.eyes, At(side * 0.38, -0.1), side);
    }
    DrawMouth(svg, stamp.mouth);
  }
  DrawFront(svg, stamp);
  return svg;
}

// Draws the word in a picture of the same size as the figure's, already in its place below the
// body, so the two fit when laid over each other without a shift.
Svg DrawWord(const Stamp& stamp, bool reward) {
  Svg svg(kSize);
  const Hue& hue = reward ? kGoldHue : kHues[stamp.hue];
  // The size counts UTF-8 bytes, and these characters take three each. Words of one or two
  // characters, up to 6 bytes, get a width of 70 and longer ones 112.
  const double width = stamp.word.size() <= 6 ? 70 : 112;  // two kana or more
  const QPainterPath letters =
      Lettering(stamp.word, {Typeface::HeavyGothic, 0.02}, Around(kWordCenter, width, 26), 0.62);
  // Each tone moves up one step: the highlight serves as the light tone and the light as the main
  // one. The word comes out paler than the figure and stays legible in small letters.
  Emboss(svg, letters, {hue.highlight, hue.light, hue.dark, kWhite}, 4.5);
  return svg;
}

}  // namespace

void AddStamps(Pictures& pictures) {
  for (int id = 1; const Stamp& stamp : kStamps) {
    pictures.emplace(fmt::format("stamps/{}", id), DrawFigure(stamp));
    pictures.emplace(fmt::format("stamps/{}_word", id), DrawWord(stamp, id >= kFirstMissionReward));
    // Counts up after both pictures are named, so that figure and word share an id.
    ++id;
  }
  // Stops the build when a stamp is added or removed, as a reminder that ids and the first
  // reward's number depend on the count.
  static_assert(std::size(kStamps) == 58);

  // The palette's button, and the same at rest after a stamp.
  for (const auto& [name, hue] : {std::pair{"stamps/button", kHues[0]},
                                  {"stamps/button_sleep", Hue{"#c9cbd6", "#8a8ea6", "#3a3d52"}}}) {
    // Just the eyes and the mouth are used here; the bubble takes the place of the body.
    Stamp face{"", Blob, 0, Happy, Smile, Blush};
    Svg svg(kSize);
    const QPainterPath bubble = [] {
      QPainterPath shape;
      shape.addEllipse(QPointF(60, 56), 50, 44);
      shape.addPath(Polygon({QPointF(26, 88), {18, 114}, {50, 96}}));
      // Merges the oval and its tail into one outline. Without this the stroke would also follow
      // the edges where they overlap.
      return shape.simplified();
    }();
    // Stroked before the fill, which hides the inner half, so four of the eight units show as the
    // rim.
    svg.Stroke(bubble, kInk, 8);
    svg.Fill(bubble, svg.Radial({44, 34}, 90, {{0, hue.light}, {0.6, hue.main}, {1, hue.dark}}));
    // DrawEye and DrawMouth place the face around kBodyCenter at y 50, and the shift by 6 brings
    // it to the middle of the bubble at 56.
    svg.Group({{0, 6}}, [&] {
      for (const double side : {-1.0, 1.0}) DrawEye(svg, face.eyes, At(side * 0.38, -0.1), side);
      DrawMouth(svg, face.mouth);
    });
    pictures.emplace(name, std::move(svg));
  }
}

}  // namespace diraraz::art
