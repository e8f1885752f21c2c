// The views of the network that hands out its ads as objects. Each holds at most one ad, and never
// asks for another by itself.
#pragma once

#include <memory>

#include "platform/sdk/ad_network.h"
#include "services/ads/views/ad_view_base.h"

namespace diraraz {

class AdMobView : public AdViewBase {
 protected:
  // `subject` is what the log calls the ad.
  AdMobView(std::string_view name, std::string_view unitSetting, std::string_view subject);

  // Takes the place of the ad held so far, and listens to the events that all formats share.
  void Hold(std::unique_ptr<NetworkAd> ad);
  void LoadFullScreen(AdFormat format);
  void ReleaseAndClose();

  virtual void OnFullScreenClosed() { ReleaseAndClose(); }
  virtual void OnLoadError(const AdError& error) = 0;

  std::unique_ptr<NetworkAd> ad_;

 private:
  void Log(std::string_view what) const;

  std::string subject_;
};

// Shows itself whenever it has loaded, which it does again at every refresh.
class AdMobMediationBannerView : public AdMobView {
 public:
  AdMobMediationBannerView();
  void LoadAd(const AdListeners& listeners) override;
  void ShowAd(const AdListeners& listeners) override;
  void HideAd(const AdListeners& listeners) override;
  void CloseAd(const AdListeners& listeners) override;

 private:
  void OnBannerLoaded();
  void OnLoadError(const AdError& error) override;
};

class AdMobMediationInterstitialView : public AdMobView {
 public:
  AdMobMediationInterstitialView();
  void LoadAd(const AdListeners& listeners) override;
  void ShowAd(const AdListeners& listeners) override;
  bool IsInterstitialLoaded() const override { return ad_ && ad_->CanShow(); }

 private:
  void OnFullScreenClosed() override;
  void OnLoadError(const AdError& error) override;
};

class AdMobRewardBasedVideoView : public AdMobView {
 public:
  AdMobRewardBasedVideoView();
  void LoadAd(const AdListeners& listeners) override;

  // Without an ad that can be shown it reports a close, so that the listeners load another.
  void ShowAd(const AdListeners& listeners) override;

 private:
  // The ad is kept until the next load: its reward may come after its close.
  void OnFullScreenClosed() override { OnAdClosed(); }
  void OnLoadError(const AdError& error) override;
};

}  // namespace diraraz
