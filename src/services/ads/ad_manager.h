// Keeps the placement list. It is fetched once a run; when the server gives no placements, the last
// list that it did give is used, and failing that the default one.
#pragma once

#include <optional>

#include "services/ads/ad_json.h"
#include "services/ads/ad_status.h"

namespace diraraz::AdManager {

struct Fallbacks {
  bool useLastData = true;
  AdJson useDefaultData = AdJson::Default();
};

// Fetches the list, and reports the advertising id unless that has been done before. Only the first
// call of a run does anything.
void Initialize(Fallbacks fallbacks = {});

// `Loading` until the list is settled, then `Loaded` or `FailedToLoad` for the rest of the run.
AdStatus Status();

// Draws a placement for the spot, afresh on every call. Each candidate in turn is taken with its
// percentage of what those before it have left of 100, so weights below 100 in all may give none.
std::optional<AdDto> Judge(int spot);
std::optional<AdDto> Judge(int spot, const AdJson& list);

// Starts the mediating network. `IsAdmobInitialized` turns true once three of its adapters have
// reported, and after five seconds in any case.
void InitializeAdmob();
bool IsAdmobInitialized();

}  // namespace diraraz::AdManager
