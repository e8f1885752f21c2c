// Games under rules drawn at random, for the tests that play many rounds.
#pragma once

#include "base/random.h"
#include "engine/gm.h"

namespace diraraz {

// The first round of a game for 2 to 4 players, with every rule at one of its meaningful values.
KyokuInit RandomGame(Random& random);

// One of the offered moves of a player who may move, with random cards for its wild symbols.
Command RandomMove(GM& gm, Random& random);

}  // namespace diraraz
