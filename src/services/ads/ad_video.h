// The player of rewarded videos. The root holds it; screens go through `RewardedVideo`. Once some
// screen offers videos, it keeps one loaded for the rest of the run.
#pragma once

#include <functional>

#include "services/ads/ad_launcher.h"

namespace diraraz {

class AdVideo : public AdEventBase, public Singleton<AdVideo> {
 public:
  using Action = std::function<void()>;

  AdVideo() : Singleton(this) {}

  bool IsReady() const { return adReady_; }
  void LoadAd();

  // The actions run in a later frame, the reward's before the close's. With no video ready, the
  // close's runs at once.
  void ShowAd(Action adRewardAction, Action adCloseAction);

  // Asking makes the launcher choose its view.
  bool IsAdMob();
  void AdForceSet(bool isAdmob);

  void OnAdLoaded() override { adReady_ = true; }
  void OnAdFailedToLoad() override { load_ = adReady_ = false; }
  void OnAdClosed() override;
  void OnAdRewarded() override { reward_.arrived = true; }

 private:
  // An event and the action that waits for it. A close leaves the reward's action waiting, since
  // some networks report the reward last.
  struct Awaited {
    bool RunIfArrived();

    bool arrived = false;
    Action action;
  };

  void Start() override;
  void Update() override;

  AdLauncher adLancher_{AdLauncher::Setup::RewardedVideo(*this)};
  bool init_ = false;
  bool load_ = false;  // A video is loading, loaded or playing.
  bool adReady_ = false;
  Awaited reward_;
  Awaited close_;
};

}  // namespace diraraz
