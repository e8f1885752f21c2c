/*
 * Drives banners, interstitials and rewarded videos whose ads are objects owned through ad_.
 * LoadAd first records the listeners and the status in the base, then asks the network; Hold takes
 * the ad and wires its events to the OnAd methods, which tell the listeners. The formats differ
 * mainly in when they let go of an ad: an interstitial drops it at its close, while a rewarded
 * video keeps it until the next load.
 */
#include "services/ads/views/ad_mob_views.h"

#include "base/log.h"
#include "platform/os/display.h"
#include "platform/sdk/ad_mob_network.h"
#include "services/ads/ad_revenue_report.h"

namespace diraraz {
namespace {

constexpr BannerPosition kAdPosition = BannerPosition::Top;

}  // namespace

AdMobView::AdMobView(std::string_view name, std::string_view unitSetting, std::string_view subject)
    : AdViewBase(name, unitSetting), subject_(subject) {}

void AdMobView::Hold(std::unique_ptr<NetworkAd> ad) {
  // The ad must be in place before its events are subscribed to, since they belong to it.
  // Assigning also destroys the ad held before.
  ad_ = std::move(ad);
  AdSignals& events = ad_->Events();
  events.paid.Subscribe(*this, [this](const AdInfo& info) {
    AdRevenueReport::OnAdMobPaid(info);
    Log(fmt::format("paid {} {}.", info.micros, info.currency));
  });
  events.impression.Subscribe(*this, [this] { Log("recorded an impression."); });
  events.clicked.Subscribe(*this, [this] { Log("was clicked."); });
  events.opened.Subscribe(*this, [this] {
    Log("full screen content opened.");
    OnAdOpening();
  });
  events.closed.Subscribe(*this, [this] {
    Log("full screen content closed.");
    OnFullScreenClosed();
  });
  events.failedToOpen.Subscribe(*this, [this](const AdError& error) {
    LogError("{} failed to open full screen content with error : {}", subject_, error.message);
  });
}

void AdMobView::LoadFullScreen(AdFormat format) {
  // A null ad means that the load failed, and the error then says why.
  const auto onAnswer = [this](std::unique_ptr<NetworkAd> ad, const AdError& error) {
    if (!ad) return OnLoadError(error);
    Log("loaded with response : " + ad->ResponseInfo());
    // Held before the listeners hear of it, so that one of them can show the ad from within
    // OnAdLoaded.
    Hold(std::move(ad));
    OnAdLoaded();
  };
  AdMobNetwork::Get().LoadFullScreen(format, UnitId(), *this, onAnswer);
}

// The ad is let go before the listeners are told, so one that answers the close with a new load
// does not find the old ad and close it again.
void AdMobView::ReleaseAndClose() {
  ad_.reset();
  OnAdClosed();
}

void AdMobView::Log(std::string_view what) const { LogInfo("{} {}", subject_, what); }

// Banner

AdMobMediationBannerView::AdMobMediationBannerView()
    : AdMobView("AdMobMediationBannerView", "ads/admob_banner", "Banner view") {}

void AdMobMediationBannerView::LoadAd(const AdListeners& listeners) {
  AdMobView::LoadAd(listeners);
  if (ad_) ReleaseAndClose();

  AdMobNetwork& network = AdMobNetwork::Get();
  const auto pixels = static_cast<float>(Display::Current().width);
  // The banner's width is in density-independent units, cut down to a whole number: 1080 pixels at
  // a scale of 3 give 360, and at 2.75 they give 392.
  const auto width = static_cast<int>(pixels / network.DeviceScale());
  LogInfo("requesting width: {}", width);
  Hold(network.NewBanner(UnitId(), network.AdaptiveBannerSize(width), kAdPosition));
  LogInfo("new BannerView Set");

  // Subscribed before Load, so that no answer can come ahead of its handler.
  ad_->Events().loaded.Subscribe(*this, [this] { OnBannerLoaded(); });
  ad_->Events().loadFailed.Subscribe(*this, [this](const AdError& error) { OnLoadError(error); });
  LogInfo("Loading banner ad.");
  ad_->Load();
  // Kept off the screen until OnBannerLoaded shows it.
  ad_->Hide();
}

void AdMobMediationBannerView::ShowAd(const AdListeners& listeners) {
  AdMobView::ShowAd(listeners);
  if (ad_) ad_->Show();
  LogInfo("Show Ad (AdMob bannar)");
}

void AdMobMediationBannerView::HideAd(const AdListeners&) {
  // Without an ad the status stays as it is. The listeners passed in are not added in either case.
  if (!ad_) return;
  ad_->Hide();
  MarkHidden();
}

// The base has already reported the close, so the ad is dropped directly and not through
// ReleaseAndClose, which would report again.
void AdMobMediationBannerView::CloseAd(const AdListeners& listeners) {
  AdMobView::CloseAd(listeners);
  ad_.reset();
}

void AdMobMediationBannerView::OnBannerLoaded() {
  LogInfo("Banner view loaded an ad with response : {}", ad_->ResponseInfo());
  LogInfo("_OnAdLoaded (AdMob bannar)");
  // The empty list matters, because ShowAd appends what it is given and the present listeners
  // would be entered twice. The status passes through Show and ends as Loaded, with the banner
  // already visible when the listeners hear of it.
  ShowAd({});
  OnAdLoaded();
}

void AdMobMediationBannerView::OnLoadError(const AdError& error) {
  LogError("Banner view failed to load an ad with error : {}", error.message);
  ad_.reset();
  OnAdFailedToLoad();
}

// Interstitial

AdMobMediationInterstitialView::AdMobMediationInterstitialView()
    : AdMobView("AdMobMediationInterstitialView", "ads/admob_interstitial", "Interstitial ad") {}

void AdMobMediationInterstitialView::LoadAd(const AdListeners& listeners) {
  AdMobView::LoadAd(listeners);
  // Takes the same path as a close by the user: the old ad is released, and the listeners just
  // given hear the close.
  if (ad_) OnFullScreenClosed();
  LoadFullScreen(AdFormat::Interstitial);
}

void AdMobMediationInterstitialView::ShowAd(const AdListeners& listeners) {
  AdMobView::ShowAd(listeners);
  if (ad_) ad_->Show();
  LogInfo("AdMob Inst ShowAd()");
}

void AdMobMediationInterstitialView::OnFullScreenClosed() {
  LogInfo("_OnAdClosed (AdMob Int)");
  ReleaseAndClose();
}

void AdMobMediationInterstitialView::OnLoadError(const AdError& error) {
  LogError("interstitial ad failed to load an ad with error : {}", error.message);
  ad_.reset();
  OnAdFailedToLoad();
}

// Rewarded video

AdMobRewardBasedVideoView::AdMobRewardBasedVideoView()
    : AdMobView("AdMobRewardBasedVideoView", "ads/admob_rewarded", "Rewarded ad") {}

void AdMobRewardBasedVideoView::LoadAd(const AdListeners& listeners) {
  AdMobView::LoadAd(listeners);
  // Dropped without reporting a close, unlike the other formats, since a video that was played has
  // reported its own and was kept on for a late reward.
  ad_.reset();
  LogInfo("Loading the rewarded ad.");
  LoadFullScreen(AdFormat::Rewarded);
}

void AdMobRewardBasedVideoView::ShowAd(const AdListeners& listeners) {
  AdMobView::ShowAd(listeners);
  LogInfo("AdMob Reward ShowAd()");
  if (!ad_ || !ad_->CanShow()) return OnAdClosed();

  // The reward is wired here and not in Hold, as the other formats have none. It must precede
  // Show, which can lead to the event.
  ad_->Events().rewarded.Subscribe(*this, [this](const AdReward& reward) {
    OnAdRewarded();
    LogInfo("Rewarded ad rewarded the user. Type: {0}, amount: {1}.", reward.type, reward.amount);
  });
  ad_->Show();
}

// There is no ad to drop here, because LoadAd let go of the old one before asking.
void AdMobRewardBasedVideoView::OnLoadError(const AdError& error) {
  OnAdFailedToLoad();
  LogError("Rewarded ad failed to load an ad with error : {}", error.message);
}

}  // namespace diraraz
