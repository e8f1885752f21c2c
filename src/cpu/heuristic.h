// Scores moves at a glance: cheap cards go first, and plays that belong to a shortest split of the
// hand go before those that break one up.
#pragma once

#include <vector>

#include "cpu/ai_result.h"
#include "cpu/decomposition.h"

namespace diraraz {

struct HeuristicOptions {
  // Scores as when leading, which also spares the cards that many other moves could use.
  bool useCommand = false;
  // Rewards following a split, and not only punishes breaking one.
  bool combUp = false;
};

// How much a card is worth keeping.
int NumberValue(const GM& gM, int id);

// For each move, how well it goes with the splits. A joker spent makes it worse either way.
std::vector<float> GetCombValue(const std::vector<Command>& commands,
                                const ShortestCmbResult& cmbResult);

AIResult SearchHeuristic(const GM& gM, std::vector<Command> commands,
                         const ShortestCmbResult& cmbResult, HeuristicOptions options);

}  // namespace diraraz
