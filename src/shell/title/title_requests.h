// What other scenes ask of the next visit to the title.
#pragma once

#include "platform/scene/app_state.h"

namespace diraraz {

struct TitleRequests {
  static TitleRequests& Get() { return AppState<TitleRequests>(); }

  // The player has left online play for single play: the rules screen opens on the online rules of
  // the period (a `DateType`) whose room was shown last.
  bool isAutoOpenOnlineRule = false;
  int lastEntryOnlineRule = 0;
};

}  // namespace diraraz
