// Games under rules drawn at random, for the tests that play many rounds.
#pragma once

#include "base/random.h"
#include "engine/gm.h"

namespace diraraz {

// The first round of a game for 2 to 4 players, with every rule at one of its meaningful values.
KyokuInit RandomGame(Random& random);

// One of the offered moves of a player who may move, with random cards for its wild symbols.
Command RandomMove(GM& gm, Random& random);

// Far more than any round takes.
inline constexpr int kMostMovesInARound = 2000;

// Begins the round if need be and makes random moves, until it ends or is stuck or `moves` are
// made.
void PlayRandomly(GM& gm, Random& random, int moves = kMostMovesInARound);

// The round as saved after fewer than `mostMoves` random moves, their count drawn at random.
KyokuInit SavedAfterRandomMoves(const KyokuInit& record, Random& random, int mostMoves);

// Whether somebody is offered a move for the present turn.
bool OffersAMove(const GM& gm);

}  // namespace diraraz
