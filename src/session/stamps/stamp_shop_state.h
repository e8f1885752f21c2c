#pragma once

#include <optional>
#include <vector>

#include "platform/scene/app_state.h"
#include "session/stamps/stamp_json.h"

namespace diraraz {

// What the stamp catalogue keeps between the screens that use it.
struct StampShopState {
  // The id that stands in while no catalogue has been seen.
  static constexpr int kFallbackStampId = 5;

  static StampShopState& Get() { return AppState<StampShopState>(); }

  // Forgets the catalogue and what the player owns, which may be another account's now.
  void Reset() {
    stampJson.reset();
    haveStampIdList.reset();
    notHaveStampIdList.reset();
  }

  // The last catalogue that the server sent without an error.
  std::optional<StampJson> stampJson;
  // Built from it, in display order: the ids owned or everybody's, and the others.
  std::optional<std::vector<int>> haveStampIdList;
  std::optional<std::vector<int>> notHaveStampIdList;
  // The highest id listed for this version of the app, a mission's reward aside.
  int maxStampId = kFallbackStampId;
};

}  // namespace diraraz
