// What a card design consists of, and what all designs have in common: the card's size, the
// meaning of a card id and the places of the pips.
#pragma once

#include <string_view>
#include <vector>

#include "lettering.h"
#include "svg.h"

namespace diraraz::art {

inline constexpr QSizeF kCardSize(64, 90);
inline constexpr QRectF kCardArea(0.6, 0.6, 62.8, 88.8);
inline constexpr QPointF kCardCenter = kCardArea.center();
inline constexpr double kCardRadius = 5;

// In a fanned hand only the left 14 units of a card show. Number and suit keep within them.
inline constexpr QRectF kIndexArea(2.7, 4.2, 10.8, 12);
inline constexpr QPointF kIndexSuit(kIndexArea.center().x(), 23.2);

inline constexpr int kAce = 1;
inline constexpr int kJack = 11;

struct Card {
  int number;  // 1 (ace) to 13 (king)
  int suit;    // spade, club, heart, diamond

  bool IsRed() const { return suit >= 2; }
  std::string_view Index() const;
  // Suit figures are 20 units high.
  std::string_view SuitFigure() const;
};

struct Deck {
  void (*drawFace)(Svg& svg, Card card);
  void (*drawJoker)(Svg& svg, int joker);
  void (*drawBack)(Svg& svg, int back);
  Color shade;  // dims a card that cannot be played
};

extern const Deck kClassicDeck;
extern const Deck kJapaneseDeck;

// The centres of the pips of a 2 to 10, the outermost on the edges of `area`.
std::vector<QPointF> PipPlaces(int number, const QRectF& area);

// Writes JOKER down the left edge.
void DrawJokerIndex(Svg& svg, Typeface typeface, Color color);

// Adds the faces, the backs, the cover and the thumbnail of a design.
void AddDeck(Pictures& pictures, std::string_view folder, const Deck& deck);

}  // namespace diraraz::art
