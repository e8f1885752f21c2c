// The moves that a player may make: on an empty field any single, group or run, and otherwise a
// pass, a stronger play of the same shape and size, or one of the counters.
//
// The order of the list, and its repeats, are part of the rules. Only moves with jokers repeat. A
// move is sent as cards and types alone and becomes the first entry that it matches, so every
// client must list alike: the pass, sandstorms, then 4-stops or else singles, groups, runs and
// emperors.
#pragma once

#include <vector>

#include "engine/command.h"

namespace diraraz {

class GM;
struct Effect;
struct Player;

namespace GameUtil {

// The answers to the choice that the player owes, or else the player's moves on the present field.
std::vector<Command> GetLawfulCommandAll(const GM& gm, const Player& player);
void AppendLawfulCommandAll(const GM& gm, const Player& player, std::vector<Command>& moves);
// The same without leaving out the runs that a simulation does: the list that all engines share.
std::vector<Command> GetEveryLawfulCommand(const GM& gm, const Player& player);

// The moves of the player's hand on the field that `effect` describes. `Effect(gm.Rules())` gives
// those on an empty field in normal order, whatever lies on the GM's own.
std::vector<Command> GetLawfulCommand(const GM& gm, const Player& player, const Effect& effect);

}  // namespace GameUtil
}  // namespace diraraz
