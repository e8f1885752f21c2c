// Binds. A play that repeats the suit of the one before, or is exactly one stronger, obliges all
// later plays on that field to do the same. The rule `BoundCount` says how many times in a row it
// must happen.
#pragma once

#include "engine/card.h"

namespace diraraz {

class RuleValues;
struct Board;
struct Effect;

namespace GameUtil {

// Sets the binds that the newest play on the field makes.
void CommandEffectBound(const Board& board, const RuleValues& rules, Effect& effect);

// Whether the cards have the suits that a bind on groups and runs asks for. A joker has any suit.
bool BoundCheck(const RuleValues& rules, const Effect& effect, const CardIds& data);

}  // namespace GameUtil
}  // namespace diraraz
