/*
 * Covers the screen, waits and then shows an ad that was loaded earlier; without adReady_ from
 * that load, nothing starts. The ad callbacks only set flags, and Update acts on them.
 */
#include "services/ads/ad_interstitial_load_manager.h"

#include "platform/scene/chance.h"
#include "platform/scene/clock.h"
#include "server/config/remote_settings.h"
#include "services/ads/ad_mute.h"
#include "services/ads/forced_ad_network.h"
#include "session/table_mode.h"

namespace diraraz {
namespace {

constexpr double kLoadingTime = 1.5;  // Scaled seconds from the cover to the ad.

int PercentOfMode() {
  if (TableMode::SingleMode()) return RemoteSettings::AdStartPercentCPU.Get();
  if (TableMode::OnlineMode()) return RemoteSettings::AdStartPercentOnline.Get();
  if (TableMode::LimitMode()) return RemoteSettings::AdStartPercentLimit.Get();
  return 0;
}

}  // namespace

bool AdInterstitialLoadManager::AdActiveCheck() { return PercentOfMode() > 0; }
// With 30 percent the draws 0 to 29 bring an ad; 0 percent never does, 100 always.
bool AdInterstitialLoadManager::AdStartJudgment() { return Chance().Below(100) < PercentOfMode(); }

void AdInterstitialLoadManager::LoadResultInterstitial() {
  const bool isAdMob = AdNetworkOverride::Get() == ForcedAdNetwork::AdMob;
  adLancherResultIntersitital_.CurrenrtAdViewChange(isAdMob);
  adLancherResultIntersitital_.LoadAd();
}

void AdInterstitialLoadManager::ShowResultInterstitial() {
  if (adReady_ && adLancherResultIntersitital_.IsInterstitialLoaded()) StartRoutine(Show());
}

Routine AdInterstitialLoadManager::Show() {
  // Set before the cover goes up, for Update counts it down while the cover is up, the wait below
  // included.
  timeOut_ = RemoteSettings::Get().adLoadTimeOut;
  adloadingObject_.Cover().SetActive(true);
  co_await Seconds(kLoadingTime);
  AdMute::AdStart();
  adLancherResultIntersitital_.ShowAd();
}

void AdInterstitialLoadManager::Update() {
  // Taken even without a cover, so that an earlier failed load can't lower the next one at once.
  const bool finished = std::exchange(finished_, false);
  if (IsLoading()) {
    timeOut_ -= Time::UnscaledDelta();
    if (finished || timeOut_ < 0) adloadingObject_.Cover().SetActive(false);
  }
  // Outside the branch above, since an ad may close after the time-out has lowered the cover.
  if (std::exchange(closed_, false)) AdMute::AdClose();
}

}  // namespace diraraz
