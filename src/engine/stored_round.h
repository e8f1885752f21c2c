// Six complete rounds, from the deal to the last move. The tutorials play them, and so do the
// engine's tests. The learner is player 0.
#pragma once

#include <string_view>

#include "engine/kyoku_init.h"

namespace diraraz {

inline constexpr int kStoredRoundCount = 6;

struct StoredRound {
  std::string_view title;
  // The round is shown already played, instead of move by move.
  bool reproduction = false;
  // Holds the dealt hands and every move.
  KyokuInit record;
};

// `index` is 0 to `kStoredRoundCount` - 1.
StoredRound GetStoredRound(int index);

}  // namespace diraraz
