#pragma once

#include <optional>

#include "economy/stamps/stamp_json.h"
#include "platform/scene/app_state.h"

namespace diraraz {

// What the stamp shop keeps between its visits.
struct StampShopState {
  static StampShopState& Get() { return AppState<StampShopState>(); }

  // The last catalogue that the server sent. Clear it when it may be another account's.
  std::optional<StampJson> stampJson;
};

}  // namespace diraraz
