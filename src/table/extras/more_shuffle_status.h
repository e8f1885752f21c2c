#pragma once

#include "foundation/save/save_data.h"

namespace diraraz {

// A re-deal can be taken or declined once a game. The numbers are stored.
enum class MoreShuffleStatus { Unused, Redealt, Declined };

inline MoreShuffleStatus GetMoreShuffleStatus() {
  return static_cast<MoreShuffleStatus>(SaveData::SinglePlayMoreShuffleStatus.Get());
}

inline void SetMoreShuffleStatus(MoreShuffleStatus status) {
  SaveData::SinglePlayMoreShuffleStatus.Set(static_cast<int>(status));
}

}  // namespace diraraz
