/*
 * Turns a design's three drawing functions into its full set of pictures. AddDeck goes through the
 * card ids, has CardOf translate them into number and suit, and lets the design draw into a new
 * picture under the given folder. The designs in turn call back here for what they share, such as
 * pip places and the joker's lettering.
 */
#include "deck.h"

#include <array>

#include <fmt/core.h>

#include "shapes.h"

namespace diraraz::art {
namespace {

constexpr int kSuits = 4;
constexpr int kNumbers = 13;
constexpr int kJokers = 2;
constexpr int kBacks = 3;
// The queen of hearts.
constexpr Card kThumbnailCard = {.number = 12, .suit = 2};
// Dark enough that a card that cannot be played looks it at a glance, on any table, yet leaves the
// card readable.
constexpr double kCoverOpacity = 0.6;

// Ids run in order of strength, from the 3 to the 2.
Card CardOf(int id) { return {.number = (id / kSuits + 2) % kNumbers + 1, .suit = id % kSuits}; }

// The heights, from 0 to 1, of the pips in each side column and in the middle one.
struct PipColumns {
  // These heights are used twice, once on the left and once on the right.
  std::vector<double> sides;
  std::vector<double> middle;
};

// Twice the side pips plus the middle ones must give the number: a 7 has 2 * 3 + 1, a 10 has 2 * 4
// + 2.
PipColumns ColumnsOf(int number) {
  constexpr double kThird = 1.0 / 3;
  const std::array<PipColumns, 9> twoToTen = {{
      {{}, {0, 1}},
      {{}, {0, 0.5, 1}},
      {{0, 1}, {}},
      {{0, 1}, {0.5}},
      {{0, 0.5, 1}, {}},
      {{0, 0.5, 1}, {0.25}},
      {{0, 0.5, 1}, {0.25, 0.75}},
      {{0, kThird, 1 - kThird, 1}, {0.5}},
      {{0, kThird, 1 - kThird, 1}, {kThird / 2, 1 - kThird / 2}},
  }};
  // The table starts at 2, so a number outside 2 to 10 makes at() throw.
  return twoToTen.at(number - 2);
}

}  // namespace

std::string_view Card::Index() const {
  constexpr std::array kIndexes = {"A", "2", "3",  "4", "5", "6", "7",
                                   "8", "9", "10", "J", "Q", "K"};
  return kIndexes.at(number - 1);
}

std::string_view Card::SuitFigure() const {
  return std::array{"spade", "club", "heart", "diamond"}.at(suit);
}

// Height 0 is the top edge of the area and 1 the bottom edge; a height of 0.25 in an area 61 high
// lies 15.25 below its top.
std::vector<QPointF> PipPlaces(int number, const QRectF& area) {
  const auto [sides, middle] = ColumnsOf(number);
  std::vector<QPointF> places;
  const auto add = [&](double x, const std::vector<double>& heights) {
    for (const double height : heights) places.emplace_back(x, area.top() + height * area.height());
  };
  add(area.left(), sides);
  add(area.center().x(), middle);
  add(area.right(), sides);
  return places;
}

void DrawJokerIndex(Svg& svg, Typeface typeface, Color color) {
  constexpr double kLineHeight = 10;
  // Letters are 8.4 high and 10 apart, which leaves a gap of 1.6.
  QRectF area(kIndexArea.topLeft(), QSizeF(kIndexArea.width(), 8.4));
  for (const char* letter : {"J", "O", "K", "E", "R"}) {
    const QPainterPath outline = Lettering(letter, {typeface}, area);
    svg.Fill(outline, color);
    if (typeface == Typeface::Mincho) svg.Stroke(outline, color, 0.55);
    area.translate(0, kLineHeight);
  }
  // The loop has moved the area on five times, so the star takes the sixth place, under the R.
  svg.Fill(Star(5, 4.6, 2), color, area.center() + QPointF(0, 1));
}

void AddDeck(Pictures& pictures, std::string_view folder, const Deck& deck) {
  const auto add = [&](const std::string& name) -> Svg& {
    // Yields the existing picture if the name is already there, and the design would then draw
    // over it.
    return pictures.try_emplace(fmt::format("{}/{}", folder, name), kCardSize).first->second;
  };
  // Id 0 gives (0 + 2) % 13 + 1 = 3 of spades, id 44 wraps round to the ace of spades, and id 51
  // is the 2 of diamonds.
  for (int id = 0; id < kSuits * kNumbers; ++id) {
    deck.drawFace(add(fmt::format("face_{}", id)), CardOf(id));
  }
  for (int joker = 0; joker < kJokers; ++joker) {
    // Jokers follow the suited cards, as face_52 and face_53.
    deck.drawJoker(add(fmt::format("face_{}", kSuits * kNumbers + joker)), joker);
  }
  for (int back = 0; back < kBacks; ++back) deck.drawBack(add(fmt::format("back_{}", back)), back);
  // Grown by 0.3, with the corner radius to match, to take in the outer half of a card outline 0.6
  // wide.
  add("cover").Fill(Box(Inset(kCardArea, -0.3), kCardRadius + 0.3), {deck.shade, kCoverOpacity});
  deck.drawFace(add("thumbnail"), kThumbnailCard);
}

}  // namespace diraraz::art
