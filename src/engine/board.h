// The table of a running round. Every card of the deck is in exactly one place: a hand, the field,
// the discard pile or the blind cards.
#pragma once

#include <optional>
#include <vector>

#include "engine/command.h"
#include "engine/rule_set.h"
#include "engine/seating.h"

namespace diraraz {

struct Board {
  RuleSet ruleSet;
  Seating player;
  // From 1.
  int round = 1;
  // Every accepted move, in order. Exchange choices enter it only when their step closes.
  std::vector<Command> reproductionData;
  // The plays on the field, oldest first.
  std::vector<Command> ba;
  // The discard pile, in the order the cards left play.
  std::vector<int> nagare;
  // The cards that were dealt to nobody.
  std::vector<int> blindCard;
  // 1 during the exchange and 2 at the first move; each move then raises it by one.
  int turn = 0;
  // The order in which the previous round left the cards.
  std::optional<std::vector<int>> beforeNagare;
};

}  // namespace diraraz
