// The interstitial after a game. The card table holds one, has it load when the final round starts
// and show when the final result is laid out, and waits for as long as it `IsLoading`. The
// remote configuration says how often there is an ad, and for how long the cover may stay.
#pragma once

#include "services/ads/ad_launcher.h"
#include "services/ads/ad_loading_effect.h"

namespace diraraz {

class AdInterstitialLoadManager : public AdEventBase {
 public:
  // Whether a game of the present mode may end with an ad, and a draw on whether this one does.
  static bool AdActiveCheck();
  static bool AdStartJudgment();

  // Without a root there is no placement list, and neither of these does anything.
  void LoadResultInterstitial();
  void ShowResultInterstitial();

  // Whether the cover is up.
  bool IsLoading() const { return adloadingObject_.IsActive(); }

  void OnAdLoaded() override { adReady_ = true; }
  void OnAdFailedToLoad() override { finished_ = true; }
  void OnAdClosed() override { finished_ = closed_ = true; }

 private:
  void Update() override;
  Routine Show();

  AdLauncher adLancherResultIntersitital_{AdLauncher::Setup::ResultInterstitial(*this)};
  AdLoadingEffect adloadingObject_;
  bool adReady_ = false;
  bool finished_ = false;
  bool closed_ = false;
  float timeOut_ = 0;
};

}  // namespace diraraz
