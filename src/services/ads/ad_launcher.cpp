/*
 * Turns a spot's placement into one view and sends loading, showing and closing to it. The
 * placement and the view are kept once found, and later calls work on them. LoadAd adds the
 * launcher to the view's listeners, so the view's events come back here and go on to listeners_.
 * For the banner, activation starts this chain and OnAdLoaded completes it by showing the ad.
 */
#include "services/ads/ad_launcher.h"

#include "base/log.h"
#include "services/ads/ad_manager.h"
#include "services/ads/forced_ad_network.h"
#include "services/ads/views/ad_mob_views.h"
#include "services/ads/views/max_views.h"

namespace diraraz {
namespace {

template <class... Views>
std::vector<AdViewBase*> SharedViews() {
  // The views belong to the app and are shared, so a launcher never deletes them. Their order must
  // match kAdMobType and kMaxType.
  return {&AppState<Views>()...};
}

}  // namespace

AdLauncher::Setup AdLauncher::Setup::Banner() {
  return {.spot = kBannerSpot,
          .adViewList = SharedViews<AdMobMediationBannerView, MaxBannerView>(),
          .onEnableOpen = true,
          .onDisableClose = true};
}

AdLauncher::Setup AdLauncher::Setup::ResultInterstitial(AdEventBase& listener) {
  return {kResultInterstitialSpot,
          SharedViews<AdMobMediationInterstitialView, MaxInterstitialView>(),
          {&listener}};
}

AdLauncher::Setup AdLauncher::Setup::RewardedVideo(AdEventBase& listener) {
  return {
      kRewardedVideoSpot, SharedViews<AdMobRewardBasedVideoView, MaxRewardedAdView>(), {&listener}};
}

AdLauncher::AdLauncher(Setup setup)
    : spot_(setup.spot),
      adViewList_(std::move(setup.adViewList)),
      onEnableOpen_(setup.onEnableOpen),
      onDisableClose_(setup.onDisableClose) {
  listeners_ = std::move(setup.adEventList);
}

AdLauncher::~AdLauncher() {
  listeners_.clear();  // Whoever holds the launcher is half destroyed by now.
  // Without a view chosen, CloseAd could draw a placement only to close it.
  if (onDisableClose_ && adViewBase_) CloseAd();
}

void AdLauncher::SetActive(bool active) {
  // Repeating the present state does nothing, so a banner turned on twice isn't loaded twice.
  if (std::exchange(active_, active) == active) return;
  if (active && onEnableOpen_) Open();
  if (!active && onDisableClose_) Withdraw();
}

AdViewBase* AdLauncher::CurrenrtAdView() {
  if (!adViewBase_ && AdManager::Status() == AdStatus::Loaded) {
    adParameter_ = AdManager::Judge(spot_);
    adViewBase_ = PlacedView();
  }
  return adViewBase_;
}

void AdLauncher::CurrenrtAdViewChange(bool isAdMob) {
  AdViewBase* view = ViewAt(isAdMob ? kAdMobType : kMaxType);
  if (!view) return;
  adViewBase_ = view;
  LoadAd();
}

bool AdLauncher::IsInterstitialLoaded() {
  const AdViewBase* view = CurrenrtAdView();
  return view && view->IsInterstitialLoaded();
}

void AdLauncher::LoadAd(const AdListeners& listeners) {
  if (FailUnlessListLoaded()) return;
  if (!adParameter_) adParameter_ = AdManager::Judge(spot_);
  // Checked before a forced network counts, so a spot without a placement loads nothing under one
  // either.
  if (!PlacedView()) return;
  if (AdNetworkOverride::Get() == ForcedAdNetwork::None) {
    adViewBase_ = PlacedView();
    LogInfo("set {}", adViewBase_->Name());
  }

  AdListeners all{this};
  all.insert(all.end(), listeners.begin(), listeners.end());
  if (AdViewBase* view = CurrenrtAdView()) view->LoadAd(all);
}

void AdLauncher::ShowAd(const AdListeners& listeners) {
  if (FailUnlessListLoaded()) return;
  if (AdViewBase* view = CurrenrtAdView()) view->ShowAd(listeners);
}

void AdLauncher::CloseAd(const AdListeners& listeners) {
  if (FailUnlessListLoaded()) return;
  if (AdViewBase* view = CurrenrtAdView()) view->CloseAd(listeners);
}

void AdLauncher::OnAdLoaded() {
  // The launcher may have been deactivated while the ad was loading, and then must not show it.
  if (onEnableOpen_ && active_) ShowAd();
  AdEventRelay::OnAdLoaded();
}

AdViewBase* AdLauncher::ViewAt(int type) const {
  // The type comes from the placement list, and one out of range, such as 2 for two views, counts
  // as no placement.
  return type >= 0 && type < std::ssize(adViewList_) ? adViewList_[type] : nullptr;
}

AdViewBase* AdLauncher::PlacedView() const {
  return adParameter_ ? ViewAt(adParameter_->type) : nullptr;
}

// True tells the caller to stop. Only listeners_ hear of the failure, not those passed to the
// call.
bool AdLauncher::FailUnlessListLoaded() {
  if (AdManager::Status() == AdStatus::Loaded) return false;
  AdEventRelay::OnAdFailedToLoad();
  return true;
}

void AdLauncher::Open() {
  const AdViewBase* view = CurrenrtAdView();
  if (!view) return;
  if (view->Status() == AdStatus::None || view->Status() == AdStatus::FailedToLoad) {
    LoadAd(listeners_);
  } else if (view->Status() == AdStatus::Loaded) {
    ShowAd(listeners_);
  }
}

void AdLauncher::Withdraw() {
  if (!adViewBase_) return;
  if (adViewBase_->Status() == AdStatus::Show) {
    adViewBase_->HideAd({});
  } else {
    CloseAd();
  }
}

}  // namespace diraraz
