// The stamp catalogue that every player is offered, and which of it a player owns. Each category of
// condition is there, on both sides of id 33, where the counters change their version, and on both
// pages of the shop.
#pragma once

#include <array>

#include "devserver/account.h"

namespace diraraz::devserver {

struct StampRow {
  static constexpr int kStamps = 0;
  static constexpr int kEffects = 1;
  static constexpr int kEverybodys = -1;  // The category of the stamps that every player owns.

  int id;
  int category;
  int need;
  int buy;
  int type = kStamps;
};

// Everybody's, then by condition. The last five (category 8) are only ever given by missions.
inline constexpr std::array<StampRow, 58> kStampCatalogue = {{
    {1, -1, 0, 0},
    {2, -1, 0, 0},
    {3, -1, 0, 0},
    {4, -1, 0, 0},
    {5, -1, 0, 0},
    {6, -1, 0, 0},
    {34, -1, 0, 0},
    {35, -1, 0, 0},
    {36, -1, 0, 0},
    {7, 0, 0, 100},
    {8, 0, 0, 100},
    {9, 0, 0, 0},
    {10, 0, 0, 150},
    {11, 1, 3, 0},
    {12, 1, 10, 100},
    {13, 2, 3, 0},
    {14, 2, 10, 100},
    {15, 3, 3, 0},
    {16, 3, 10, 100},
    {17, 4, 5, 0},
    {18, 4, 10, 50},
    {19, 4, 20, 100},
    {20, 5, 3, 0},
    {21, 5, 12, 100},
    {22, 6, 1, 0},
    {23, 6, 5, 0},
    {24, 7, 3, 0},
    {25, 7, 7, 0},
    {26, 0, 0, 200},
    {27, 0, 0, 200},
    {28, 1, 5, 0},
    {29, 4, 3, 50},
    {30, 0, 0, 100},
    {31, 5, 5, 50},
    {32, 6, 3, 0},
    {33, 4, 8, 0},
    {37, 0, 0, 100},
    {38, 1, 20, 0},
    {39, 5, 10, 300},
    {40, 4, 15, 0},
    {41, 2, 5, 0},
    {42, 3, 5, 0},
    {43, 7, 14, 0},
    {44, 6, 10, 0},
    {45, 0, 0, 150, StampRow::kEffects},
    {46, 4, 4, 0, StampRow::kEffects},
    {47, 1, 8, 0, StampRow::kEffects},
    {48, 5, 2, 100, StampRow::kEffects},
    {49, 6, 2, 0, StampRow::kEffects},
    {50, 7, 5, 0, StampRow::kEffects},
    {51, 0, 0, 250, StampRow::kEffects},
    {52, 3, 8, 100, StampRow::kEffects},
    {53, 0, 0, 300, StampRow::kEffects},
    {54, 8, 1, 0},
    {55, 8, 1, 0},
    {56, 8, 1, 0},
    {57, 8, 1, 0},
    {58, 8, 1, 0},
}};

// The catalogue's row of `id`, or null.
const StampRow* FindStamp(int id);

// Whether the account owns `id` by its words; everybody's stamps are not counted here.
bool OwnsStamp(const Account& account, int id);

// Gives the account the stamp `id` of the catalogue. False, and nothing given, for an id that the
// catalogue does not have.
bool GrantStamp(Account& account, int id);

}  // namespace diraraz::devserver
