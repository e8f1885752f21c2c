// The interstitial after a game. The card table holds one, has it load when the final round starts
// and show when the final result is laid out, and waits for as long as it `IsLoading`.
#pragma once

#include "foundation/save/pref.h"
#include "services/ads/ad_launcher.h"
#include "services/ads/ad_loading_effect.h"

namespace diraraz {

class AdInterstitialLoadManager : public AdEventBase {
 public:
  // How many games in a hundred end with an ad, by mode. The remote configuration sets these, and
  // the time-out.
  static constexpr Pref<int> AdStartPercentCPU{"AdStartPercentCPUSave", 100};
  static constexpr Pref<int> AdStartPercentOnline{"AdStartPercentOnlineSave", 100};
  static constexpr Pref<int> AdStartPercentLimit{"AdStartPercentLimitSave", 100};

  // The unscaled seconds after which the cover is lifted whatever the ad does. The ad goes on.
  static float TimeOut();
  static void SetTimeOut(float seconds);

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
