/*
 * Fills a panel with the SDK's state and a row for each of three ad units, then opens it. Each row
 * joins two sources: the network, asked whether the unit is ready, and the app's own view of that
 * unit, which supplies the id and the fallback status. The texts are written once in `Open` and
 * don't follow later changes.
 */
#include "debug/mediation_debugger.h"

#include "platform/sdk/max_network.h"
#include "services/ads/views/max_views.h"

namespace diraraz {
namespace {

std::string_view StatusText(AdStatus status) {
  switch (status) {
    case AdStatus::None:
      return "None";
    case AdStatus::Loading:
      return "Loading";
    case AdStatus::FailedToLoad:
      return "FailedToLoad";
    case AdStatus::Loaded:
      return "Loaded";
    case AdStatus::Show:
      return "Show";
  }
  return "";
}

}  // namespace

MediationDebugger::MediationDebugger(ui::View view) : view_(view), dialog_(view) {
  dialog_.CloseOn("close");
}

void MediationDebugger::Open() {
  MaxNetwork& network = MaxNetwork::Get();
  view_.Label("sdkState").SetText(network.IsInitialized() ? "SDK：初期化済み" : "SDK：未初期化");

  const std::pair<const char*, const AdViewBase*> units[] = {
      {"banner", &AppState<MaxBannerView>()},
      {"interstitial", &AppState<MaxInterstitialView>()},
      {"rewarded", &AppState<MaxRewardedAdView>()}};
  for (const auto& [name, unit] : units) {
    const ui::View row = view_.Child(name);
    row.Label("detail").SetText(unit->UnitId());
    // The network is asked about a unit only once it is initialized; until then each row shows its
    // view's own status. A ready unit shows "Ready" whatever that status says.
    const bool ready = network.IsInitialized() && network.IsReady(unit->UnitId());
    row.Label("state").SetText(ready ? "Ready" : StatusText(unit->Status()));
  }
  dialog_.Open();
}

}  // namespace diraraz
