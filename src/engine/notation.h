// Cards as a person writes them, for the rounds and positions that are written down in the source:
// a suit sign and a face, as in "♠3 ♣10 ♥J ♦A", with "JK" and "JK2" for the jokers.
#pragma once

#include <string_view>
#include <vector>

namespace diraraz {

// The ids in the order written. Throws std::invalid_argument for a word that is no card.
std::vector<int> ParseCards(std::string_view text);

}  // namespace diraraz
