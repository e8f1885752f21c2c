// Who sits where in a round, and who leads.
#pragma once

#include <optional>

#include "engine/seating.h"

namespace diraraz {

class Random;
class RuleSet;
struct Board;

namespace ChangeSeatsUtil {

// The player ids in the order that the rule `ChangeSeats` gives. The first round keeps its seats.
PlayerIds GetOrder(const Board& board, Random& random);

// The 3 whose holder leads, if the rule `Order` names one.
std::optional<int> GetStartCardId(const RuleSet& rules);

// Whom the rule `Order` names, or else whoever had the first seat before the change.
const Player& GetStartPlayer(const Board& board);

}  // namespace ChangeSeatsUtil
}  // namespace diraraz
