/*
 * Drives ads that the network itself keeps by unit id, so these views hold no ad object. The
 * constructors subscribe to the signals of their format once, and LoadAd starts the network if
 * need be before it requests an ad. After a failure or a full-screen close the views request the
 * next ad themselves, without waiting for another LoadAd.
 */
#include "services/ads/views/max_views.h"

#include "base/log.h"
#include "platform/os/settings.h"
#include "platform/sdk/max_network.h"
#include "services/ads/ad_revenue_report.h"

namespace diraraz {
namespace {

constexpr BannerPosition kBannerPosition = BannerPosition::Top;

MaxNetwork& Network() { return MaxNetwork::Get(); }

}  // namespace

// The format is set before the body runs, which Events relies on to pick the right signals.
MaxView::MaxView(AdFormat format, std::string_view name, std::string_view unitSetting)
    : AdViewBase(name, unitSetting), format_(format) {
  Events().loaded.Subscribe(*this, [this] { OnAdLoaded(); });
  Events().loadFailed.Subscribe(*this, [this](const AdError&) {
    // The listeners hear of the failure first. If the new request succeeds, they hear OnAdLoaded
    // without having asked again.
    OnAdFailedToLoad();
    Request();
  });
  Events().failedToOpen.Subscribe(*this, [this](const AdError&) { Request(); });
  Events().paid.Subscribe(*this, AdRevenueReport::OnAdRevenuePaidEvent);
}

void MaxView::LoadAd(const AdListeners& listeners) {
  AdViewBase::LoadAd(listeners);
  if (Network().IsInitialized()) return Request();
  // The first load has to wait for the network, so its request is made from the callback.
  Network().Initialize(Settings::Text("ads/max_sdk_key"), *this, [this] { Request(); });
}

void MaxView::ShowAd(const AdListeners& listeners) {
  // A full-screen ad that is not ready leaves both the status and the listeners untouched. A
  // banner goes on regardless.
  if (format_ != AdFormat::Banner && !IsReady()) return;
  AdViewBase::ShowAd(listeners);
  // A banner can get here before the network has started; its status is then Show, though nothing
  // is displayed or reported.
  if (!Network().IsInitialized()) return;
  Network().Show(UnitId());
  AdRevenueReport::OnRewardAdRevenuePaidEvent(UnitId(), format_);
}

AdSignals& MaxView::Events() const { return Network().Events(format_); }

// The network is asked about the unit only once it is initialized.
bool MaxView::IsReady() const { return Network().IsInitialized() && Network().IsReady(UnitId()); }

void MaxView::Request() const {
  if (format_ == AdFormat::Banner) {
    Network().CreateBanner(UnitId(), kBannerPosition);
  } else {
    Network().LoadFullScreen(format_, UnitId());
  }
}

MaxBannerView::MaxBannerView() : MaxView(AdFormat::Banner, "MaxBannerView", "ads/max_banner") {
  Events().clicked.Subscribe(*this, [this] { OnAdOpening(); });
}

void MaxBannerView::HideAd(const AdListeners&) {
  if (Network().IsInitialized()) Network().HideBanner(UnitId());
  // Done even when the network has not started, so a banner marked as shown too early is set back
  // to Loaded.
  MarkHidden();
}

void MaxBannerView::CloseAd(const AdListeners& listeners) {
  MaxView::CloseAd(listeners);
  if (Network().IsInitialized()) Network().DestroyBanner(UnitId());
}

MaxInterstitialView::MaxInterstitialView()
    : MaxView(AdFormat::Interstitial, "MaxInterstitialView", "ads/max_interstitial") {
  // Adds a log line to the base's own handling of the failure, which still runs.
  Events().loadFailed.Subscribe(*this, [this](const AdError& error) {
    LogInfo("FaildInterStitial:{}  {}", error.code, UnitId());
  });
  Events().closed.Subscribe(*this, [this] {
    Request();
    OnAdClosed();
  });
}

MaxRewardedAdView::MaxRewardedAdView()
    : MaxView(AdFormat::Rewarded, "MaxRewardedAdView", "ads/max_rewarded") {
  Events().opened.Subscribe(*this, [this] { OnAdOpening(); });
  Events().rewarded.Subscribe(*this, [this](const AdReward&) { OnAdRewarded(); });
  Events().closed.Subscribe(*this, [this] {
    OnAdClosed();
    Request();
  });
}

}  // namespace diraraz
