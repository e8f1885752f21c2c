// What the computer would rather part with, for the turns that ask for a choice and not a play.
// `cmbResult` is the split of the player's hand into opening plays.
#pragma once

#include <vector>

#include "base/random.h"
#include "cpu/decomposition.h"

namespace diraraz {

// The player's cards, those of the plays that it would lead first coming first.
std::vector<int> RankCardsToGive(const GM& gm, const ShortestCmbResult& cmbResult);

// The faces that a bomber may name, the best first: those that the player would soon play anyway
// and that cost the others most. The computer looks at the other hands for this.
std::vector<int> RankBomberFaces(const GM& gm, int playerId, int selectCount,
                                 const ShortestCmbResult& cmbResult, Random& random);

}  // namespace diraraz
