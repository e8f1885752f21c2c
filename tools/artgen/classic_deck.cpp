// The first design: ivory cards that read the same either way up, with double-headed courts.
#include <array>

#include "deck.h"
#include "lettering.h"
#include "shapes.h"

namespace diraraz::art {
namespace {

constexpr Color kRed = "#cf1f35";
constexpr Color kBlack = "#171a2e";
// Centred on the card's centre, (32, 45), so the pip layout is balanced about it.
constexpr QRectF kPipArea(21.6, 14.5, 20.8, 61);

// The robes of the courts, by suit.
constexpr std::array<Inks, 4> kRobes = {{
    {"#2c3f8f", "#b3243a", kInk, 0.9},
    {"#17754f", "#34357e", kInk, 0.9},
    {"#c5233a", "#2c3f8f", kInk, 0.9},
    {"#e0662a", "#8e1b2c", kInk, 0.9},
}};

// Indexed by suit, like kRobes.
constexpr std::array<Color, 4> kFrameTints = {"#bcd2f5", "#bfe3c0", "#fbc9cf", kPaleGold};

Color InkOf(Card card) { return card.IsRed() ? kRed : kBlack; }

void DrawStock(Svg& svg) {
  const QPainterPath outline = Box(kCardArea, kCardRadius);
  svg.Fill(outline, svg.Vertical(kCardArea, {{0, "#fffef9"}, {0.6, kIvory}, {1, "#f4ecd8"}}));
  svg.Stroke(outline, "#8a8068", 0.6);
}

// Calls `draw` twice, the second time turned by 180 degrees about the card's centre. The turn is
// about the origin, so the shift is twice the centre, (64, 90): a point at (8, 10) lands at (56,
// 80).
void BothWaysUp(Svg& svg, auto draw) {
  draw();
  svg.Group({.at = 2 * kCardCenter, .angle = 180}, draw);
}

void DrawIndexes(Svg& svg, Card card) {
  // The outline is built once and shared by both corners.
  const QPainterPath index = Lettering(card.Index(), {Typeface::Gothic, 0.06}, kIndexArea, 0.55);
  BothWaysUp(svg, [&] {
    svg.Fill(index, InkOf(card));
    svg.Stroke(index, InkOf(card), 0.3);
    svg.Draw(card.SuitFigure(), {kIndexSuit, 0.52}, {InkOf(card)});
  });
}

void DrawPips(Svg& svg, Card card) {
  // Pips shrink as they get more: 0.85 up to the 3, 0.64 up to the 8, then 0.55.
  const double scale = card.number <= 3 ? 0.85 : card.number <= 8 ? 0.64 : 0.55;
  for (const QPointF place : PipPlaces(card.number, kPipArea)) {
    // Pips below the centre stand on their heads. The margin of 1 keeps the middle row upright
    // despite rounding: the middle pip of a 5 is at 14.5 + 0.5 * 61 = 45, the centre itself, while
    // the third row of a 9 is at about 55.2 and turns.
    const double angle = place.y() > kCardCenter.y() + 1 ? 180 : 0;
    svg.Draw(card.SuitFigure(), {place, scale, angle}, {InkOf(card)});
  }
}

void DrawAce(Svg& svg, Card card) {
  BothWaysUp(svg, [&] { svg.Draw("flourish", {kCardCenter - QPointF(0, 22), 0.34}, {kOldGold}); });
  // The larger figure goes under the smaller one and shows as an ivory rim with a gold edge.
  svg.Draw(card.SuitFigure(), {kCardCenter, 1.8}, {kIvory, kIvory, kOldGold, 0.45});
  svg.Draw(card.SuitFigure(), {kCardCenter, 1.55}, {InkOf(card)});
  // Suit 0 is the spade, so the other aces have no crown.
  if (card.suit == 0) svg.Draw("crown", {kCardCenter - QPointF(0, 0.5), 0.14});
}

// The frame of a picture card steps around the two indexes.
void DrawFrame(Svg& svg, Color tint) {
  // The corners pair up through the centre, as (15.5, 4.5) with (48.5, 85.5), so the frame looks
  // the same upside down. The steps at 31 and 59 clear the suit figure of the index, which ends at
  // 23.2 + 5.2 = 28.4.
  const QPainterPath frame = Polygon({QPointF(15.5, 4.5),
                                      {59.5, 4.5},
                                      {59.5, 59},
                                      {48.5, 59},
                                      {48.5, 85.5},
                                      {4.5, 85.5},
                                      {4.5, 31},
                                      {15.5, 31}});
  svg.Fill(frame, svg.Radial(kCardCenter, 48, {{0.35, kWhite}, {1, tint}}));
  svg.Stroke(frame, "#c4953a", 0.6);
}

void DrawCourt(Svg& svg, Card card) {
  const Inks& robe = kRobes.at(card.suit);
  // Jack, queen and king give 0, 1 and 2; a lower number makes at() throw.
  const char* figure = std::array{"jack", "queen", "king"}.at(card.number - kJack);
  DrawFrame(svg, kFrameTints.at(card.suit));
  BothWaysUp(svg, [&] { svg.Draw(figure, {kCardCenter, 0.5}, robe); });
  // The sash and the suit are drawn once, after both halves, so they lie on top of them.
  svg.Draw("sash", {kCardCenter, 0.5}, robe);
  svg.Draw(card.SuitFigure(), {kCardCenter, 0.33}, {InkOf(card)});
}

void DrawFace(Svg& svg, Card card) {
  DrawStock(svg);
  if (card.number == kAce) {
    DrawAce(svg, card);
  } else if (card.number < kJack) {
    DrawPips(svg, card);
  } else {
    DrawCourt(svg, card);
  }
  // The indexes come last, so nothing of the face covers them.
  DrawIndexes(svg, card);
}

void DrawJoker(Svg& svg, int joker) {
  const bool isFirst = joker == 0;
  const Inks inks = isFirst ? Inks{kRed, "#2c3f8f", kInk, 0.9} : Inks{"#4b2a86", kRed, kInk, 0.9};
  DrawStock(svg);
  // The panel is 44 by 81 around this point, so it spans x from 15.5 to 59.5. The strip to its
  // left stays free for the word JOKER.
  svg.Group({{37.5, 45}}, [&] {
    const QRectF panel = Around({}, 44, 81);
    svg.Fill(Box(panel, 3),
             svg.Radial({}, 46,
                        {{0.2, isFirst ? "#fff3c4" : "#8d7fd0"}, {1, isFirst ? kOldGold : kInk}}));
    svg.Stroke(Lattice(panel, 8.8), {kWhite, 0.25}, 0.3);
    svg.Stroke(Box(panel, 3), "#c4953a", 0.7);
    svg.Draw(isFirst ? "jester" : "conjurer", {{}, 0.5}, inks);
  });
  DrawJokerIndex(svg, Typeface::HeavyGothic, inks.main);
}

void DrawBack(Svg& svg, int back) {
  constexpr std::array<Hue, 3> kGrounds = {{
      {"#c22c42", kCrimson, "#5c0f1c"},
      {"#3d4fa3", kIndigo, kInk},
      {"#1f8a5e", kFelt, "#083624"},
  }};
  // A back outside 0 to 2 throws here, before anything is drawn.
  const Hue& ground = kGrounds.at(back);
  const QRectF field = Inset(kCardArea, 3);
  const QRectF inner = Inset(field, 2.2);

  DrawStock(svg);
  svg.Fill(Box(field, 2.6), svg.Radial(kCardCenter, 50, {{0, ground.light}, {1, ground.main}}));
  // The size of the pattern is a fraction of the inner width: a tenth for back 0, an eighth for
  // the rings of back 1, a sixth for back 2.
  const QPainterPath pattern = back == 1 ? LinkedRings(inner, inner.width() / 8)
                                         : Lattice(inner, inner.width() / (back == 0 ? 10 : 6));
  svg.Stroke(pattern, {kOldGold, 0.55}, 0.35);
  svg.Stroke(Box(inner, 0.6), kOldGold, 0.7);
  BothWaysUp(svg, [&] {
    const Pose pose = {kCardCenter - QPointF(0, 25), 0.4};
    svg.Draw("flourish", pose, {ground.main, kIvory, ground.main, 6});
    svg.Draw("flourish", pose, {kPaleGold});
  });
  // The medallion is built from the outside in, each disc covering the middle of what lies below
  // it.
  svg.Group({kCardCenter}, [&] {
    svg.Fill(Star(24, 18.5, 15.5), "url(#gold)");
    svg.Fill(Disc({}, 14.5), ground.dark);
    svg.Stroke(Disc({}, 13), kOldGold, 0.45);
    svg.Draw(std::array{"crown", "four_suits", "compass"}.at(back), {{}, 0.2},
             {kGold, ground.light, ground.dark, 2});
  });
}

}  // namespace

// Has external linkage, though const, because deck.h declares it extern. The functions must follow
// the field order of Deck: face, joker, back.
const Deck kClassicDeck = {DrawFace, DrawJoker, DrawBack, kInk};

}  // namespace diraraz::art
