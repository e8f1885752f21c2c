// The second design: washi in a lacquer edge. Each suit has a season, and the courts are a
// warrior, a princess and an emperor before a gold screen.
#include <array>

#include "deck.h"
#include "lettering.h"
#include "shapes.h"

namespace diraraz::art {
namespace {

constexpr Color kVermilion = "#c9281e";
constexpr Color kSumi = "#1b1718";
constexpr Color kWashi = "#f7ecd2";
constexpr Color kLacquer = "#2a1512";
constexpr QRectF kPanel(15.2, 4, 44.8, 82);
constexpr QRectF kPipArea(25.6, 15, 24, 58);

// One suit's decoration. DrawFace looks it up by suit and hands it to the helpers, so the pips'
// landscape, the ace's wreath and the court's robe agree.
struct Season {
  const char* emblem;
  Hue hue;
  Color lining;  // the second colour of the courts' robes
};

// By suit: winter, summer, spring, autumn.
constexpr std::array<Season, 4> kSeasons = {{
    {"snowflake", {"#dbe6f0", "#7fa3cc", "#27407c"}, "#7fb2d9"},
    {"bamboo", {"#e0ebc8", "#7fae62", "#24623f"}, "#b5cf6b"},
    {"cherry", {"#fbdfdc", "#ee93a4", "#b92745"}, "#f6b3c0"},
    {"maple", {"#fbe0b4", "#e99440", "#c2471b"}, "#7d3a78"},
}};

Color InkOf(Card card) { return card.IsRed() ? kVermilion : kSumi; }

// The lacquer covers the whole card and the paper then covers all but 1.3 units at the edge. The
// paper's corner radius shrinks by the same 1.3, which keeps the rim equally wide round the
// corners.
void DrawStock(Svg& svg, const Paint& paper) {
  svg.Fill(Box(kCardArea, kCardRadius), kLacquer);
  svg.Fill(Box(Inset(kCardArea, 1.3), kCardRadius - 1.3), paper);
  svg.Stroke(Box(kCardArea, kCardRadius), kBronze, 0.4);
}

// A red name seal at the foot of the left edge.
void DrawSeal(Svg& svg, const char* letter) {
  const QRectF seal = Around({kIndexSuit.x() + 0.3, 81}, 9.4, 9.4);
  svg.Fill(Box(seal, 1.4), kVermilion);
  const QPainterPath outline = Lettering(letter, {Typeface::Mincho}, Inset(seal, 1.2), 1);
  svg.Fill(outline, kWashi);
  // A thin stroke in the fill's own colour thickens the letter, so that its fine lines hold at
  // this small size.
  svg.Stroke(outline, kWashi, 0.2);
}

void DrawIndex(Svg& svg, Card card) {
  constexpr std::array kSeals = {"壱", "弐", "参", "四", "五", "六", "七",
                                 "八", "九", "十", "侍", "姫", "帝"};
  // The last argument lets a wide index be narrowed to 0.55 of its natural proportions before it
  // loses height, further than Lettering's default of 0.75.
  const QPainterPath index =
      Lettering(card.Index(), {Typeface::Mincho, 0.07}, kIndexArea.adjusted(0.6, 0.3, 0, 0), 0.55);
  svg.Fill(index, InkOf(card));
  svg.Stroke(index, InkOf(card), 0.75);
  svg.Draw(card.SuitFigure(), {kIndexSuit + QPointF(0.3, 0), 0.5}, {InkOf(card)});
  // Card numbers start at 1 and the array at 0, so an ace takes the first seal and number 13 the
  // last. A number outside 1 to 13 makes at() throw.
  DrawSeal(svg, kSeals.at(card.number - 1));
}

void DrawMist(Svg& svg, Color color, double opacity) {
  svg.Draw("mist", {{47, 28}, 0.3, 0, opacity}, {color});
  svg.Draw("mist", {{28, 58}, 0.3, 180, opacity}, {color});
}

// The pale landscape behind the pips.
void DrawSeason(Svg& svg, const Season& season) {
  const Hue& hue = season.hue;
  const QRectF sea(kPanel.left(), 62, kPanel.width(), kPanel.bottom() - 62);
  svg.Fill(Box(kPanel), svg.Vertical(kPanel, {{0, hue.light}, {0.45, kIvory}, {1, hue.light}}));
  // The waves fade in from nothing at y 62 to 0.9 at the panel's foot, so the sea has no hard
  // upper edge.
  svg.Stroke(Waves(sea, 5.6), svg.Vertical(sea, {{0, hue.main, 0}, {1, hue.main, 0.9}}), 0.4);
  DrawMist(svg, kOldGold, 0.35);
  for (const Pose& pose : {Pose{{54, 10}, 0.5, 15}, Pose{{20.5, 29}, 0.4, -25},
                           Pose{{55, 56}, 0.36, 40}, Pose{{45, 7.5}, 0.24, -10}}) {
    svg.Draw(season.emblem, {pose.at, pose.scale, pose.angle, 0.55}, {hue.main, hue.light});
  }
}

// Draws the figure twice, first all in ivory with a wide line, then in its colours with a thin
// one, which leaves a pale halo against the landscape. Dividing the line width by the scale
// cancels the scaling: at 0.58 the width is about 3.1, which shrinks back to 1.8.
void DrawPip(Svg& svg, Card card, QPointF at, double scale) {
  svg.Draw(card.SuitFigure(), {at, scale}, {kIvory, kIvory, kIvory, 1.8 / scale});
  svg.Draw(card.SuitFigure(), {at, scale}, {InkOf(card), kIvory, "#d9a33c", 0.5 / scale});
}

void DrawAce(Svg& svg, Card card, const Season& season) {
  constexpr int kWreathLeaves = 12;
  // Inside the group the origin is the centre of the panel, so the discs and the wreath are placed
  // around 0, 0.
  svg.Group({kPanel.center()}, [&] {
    svg.Fill(Disc({}, 20.5), season.hue.dark);
    svg.Stroke(Disc({}, 20.5), kOldGold, 0.7);
    for (int i = 0; i < kWreathLeaves; ++i) {
      const double angle = 360.0 * i / kWreathLeaves;
      // At 17.2 the emblems run midway between the inner disc's edge at 14 and the outer one's at
      // 20.5. Each is also turned by its own angle, so it points away from the centre: the fourth
      // sits at 90 degrees, to the right.
      svg.Draw(season.emblem, {Polar(17.2, angle), 0.26, angle}, {kPaleGold, season.hue.dark});
    }
    svg.Fill(Disc({}, 14), kIvory);
    svg.Stroke(Disc({}, 14), kOldGold, 0.7);
    DrawPip(svg, card, {0, card.suit == 2 ? 0.8 : 0}, 0.98);
  });
}

// Covers the whole panel itself, which is why DrawFace does not call DrawSeason for a court. The
// layers go from back to front: screen, pattern, sun, emblems, figure.
void DrawCourt(Svg& svg, Card card, const Season& season) {
  svg.Fill(Box(kPanel), svg.Vertical(kPanel, {{0, "#f8dc8c"}, {0.5, kOldGold}, {1, "#c98f2e"}}));
  svg.Stroke(HempLeaves(kPanel, 11.2), {kIvory, 0.4}, 0.25);
  svg.Fill(Disc({kPanel.center().x(), 33}, 19), card.IsRed() ? "#d8452f" : kIvory);
  svg.Draw(season.emblem, {{55.2, 9.5}, 0.36, 15}, {season.hue.dark, kPaleGold});
  svg.Draw(season.emblem, {{20, 9.5}, 0.36, -15}, {season.hue.dark, kPaleGold});
  // The offset from kJack picks the figure, so the card must be kJack or one of the two numbers
  // above it; at() throws for others.
  svg.Draw(std::array{"warrior", "princess", "emperor"}.at(card.number - kJack),
           {kPanel.center(), 0.5}, {season.hue.dark, season.lining, kSumi, 0.8});
}

void DrawFace(Svg& svg, Card card) {
  const Season& season = kSeasons.at(card.suit);
  DrawStock(svg, kWashi);
  if (card.number >= kJack) {
    DrawCourt(svg, card, season);
  } else if (card.number == kAce) {
    DrawSeason(svg, season);
    DrawAce(svg, card, season);
  } else {
    DrawSeason(svg, season);
    // More pips mean smaller ones: 2 and 3 get 0.85, 4 to 8 get 0.66, and 9 and 10 get 0.58.
    const double scale = card.number <= 3 ? 0.85 : card.number <= 8 ? 0.66 : 0.58;
    for (const QPointF at : PipPlaces(card.number, kPipArea)) DrawPip(svg, card, at, scale);
  }
  // The frame comes after the panel's contents, so its line lies over the ends of the patterns and
  // fills that stop at the panel's edge.
  svg.Stroke(Box(kPanel), card.number >= kJack ? kLacquer : season.hue.dark, 0.55);
  DrawIndex(svg, card);
}

// Joker 0 is the fox, and any other number gives the ogre.
void DrawJoker(Svg& svg, int joker) {
  const bool isFox = joker == 0;
  DrawStock(svg, kWashi);
  svg.Fill(Box(kPanel), svg.Vertical(kPanel, {{0, kInk}, {1, isFox ? "#3a4c9c" : "#5a2a6e"}}));
  svg.Stroke(isFox ? Waves(kPanel, 7.5) : HempLeaves(kPanel, 11.2), {kOldGold, 0.25}, 0.3);
  // This paint refers to a gradient by its id, so the finished SVG has to define one called gold.
  svg.Fill(Disc({kPanel.center().x(), 34}, 20.5), "url(#gold)");
  svg.Draw(isFox ? "fox" : "ogre", {kPanel.center(), 0.5}, {kVermilion, kIvory, kSumi, 0.9});
  svg.Stroke(Box(kPanel), kLacquer, 0.55);
  DrawJokerIndex(svg, Typeface::Mincho, isFox ? kVermilion : "#4b2a86");
  DrawSeal(svg, isFox ? "狐" : "鬼");
}

void DrawBack(Svg& svg, int back) {
  constexpr std::array<Hue, 3> kGrounds = {{
      {"#2f4d9a", kIndigo, kInk},
      {"#d9432c", "#9c2018", "#5c0f1c"},
      {"#3b3036", "#171214", "#171214"},
  }};
  // The back's number picks the ground here, the pattern below and the emblem at the end, so a new
  // back needs an entry in all three places. A number past the last ground throws before anything
  // is drawn.
  const Hue& ground = kGrounds.at(back);
  const QRectF field = Inset(kCardArea, 3.6);
  DrawStock(svg, svg.Vertical(kCardArea, {{0, ground.light}, {1, ground.main}}));
  svg.Stroke(Box(Inset(kCardArea, 1.3), kCardRadius - 1.3), kPaleGold, 0.7);
  svg.Stroke(back == 0   ? Waves(field, 6.95)
             : back == 1 ? HempLeaves(field, 13.9)
                         : LinkedRings(field, 6.95),
             {kOldGold, 0.75}, 0.4);
  svg.Stroke(Box(field), kOldGold, 0.6);
  // The medallion is painted over the pattern and hides its middle. The gold ring, 1.4 wide at
  // radius 16.4, ends at 17.1 and leaves a dark rim of 0.9 inside the disc's edge at 18.
  svg.Group({kCardCenter}, [&] {
    svg.Fill(Disc({}, 18), ground.dark);
    svg.Stroke(Disc({}, 16.4), "url(#gold)", 1.4);
    svg.Draw(std::array{"fuji", "cherry", "folding_fan"}.at(back), {{}, 1.3},
             {"url(#gold)", ground.dark});
  });
}

}  // namespace

const Deck kJapaneseDeck = {DrawFace, DrawJoker, DrawBack, "#1c1020"};

}  // namespace diraraz::art
