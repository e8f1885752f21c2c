// The views of the network that keeps its ads by unit id. They start the network on first use, and
// ask for a new ad by themselves after a failure or a showing.
#pragma once

#include "platform/sdk/ad_network.h"
#include "services/ads/views/ad_view_base.h"

namespace diraraz {

class MaxView : public AdViewBase {
 public:
  void LoadAd(const AdListeners& listeners) override;

  // Does nothing, and raises nothing, when a full-screen ad is not ready.
  void ShowAd(const AdListeners& listeners) override;

 protected:
  MaxView(AdFormat format, std::string_view name, std::string_view unitSetting);

  AdSignals& Events() const;
  bool IsReady() const;
  void Request() const;

 private:
  AdFormat format_;
};

class MaxBannerView : public MaxView {
 public:
  MaxBannerView();
  void HideAd(const AdListeners& listeners) override;
  void CloseAd(const AdListeners& listeners) override;
};

class MaxInterstitialView : public MaxView {
 public:
  MaxInterstitialView();
  bool IsInterstitialLoaded() const override { return IsReady(); }
};

class MaxRewardedAdView : public MaxView {
 public:
  MaxRewardedAdView();
};

}  // namespace diraraz
