// Stands for one spot. It draws the spot's placement once, drives the view that this names, and
// passes the view's events on to its own listeners.
//
// Until the placement list has arrived, loading, showing and closing each report a failed load. A
// spot without a placement reports nothing at all: that is how the server turns it off.
#pragma once

#include <optional>
#include <vector>

#include "services/ads/ad_event.h"
#include "services/ads/ad_json.h"

namespace diraraz {

class AdViewBase;

class AdLauncher : public AdEventRelay<AdEventBase> {
 public:
  struct Setup {
    // The app's three spots.
    static Setup Banner();
    static Setup ResultInterstitial(AdEventBase& listener);
    static Setup RewardedVideo(AdEventBase& listener);

    int spot = 0;
    std::vector<AdViewBase*> adViewList;  // By a placement's `type`.
    AdListeners adEventList{};
    bool onEnableOpen = false;    // Loads when activated, and shows what it loads while active.
    bool onDisableClose = false;  // Takes its ad away when deactivated or destroyed.
  };

  // A launcher begins inactive.
  explicit AdLauncher(Setup setup);
  ~AdLauncher() override;

  void SetActive(bool active);

  // Null when none fits. Every call draws anew for as long as there is none.
  AdViewBase* CurrenrtAdView();

  // Picks a network and loads. Unless a developer forces one, the load returns to the placement's.
  void CurrenrtAdViewChange(bool isAdMob);

  bool IsInterstitialLoaded();
  void LoadAd(const AdListeners& listeners = {});
  void ShowAd(const AdListeners& listeners = {});
  void CloseAd(const AdListeners& listeners = {});

  void OnAdLoaded() override;

 private:
  AdViewBase* ViewAt(int type) const;
  AdViewBase* PlacedView() const;
  bool FailUnlessListLoaded();
  void Open();
  void Withdraw();

  int spot_;
  std::vector<AdViewBase*> adViewList_;
  bool onEnableOpen_;
  bool onDisableClose_;
  bool active_ = false;
  AdViewBase* adViewBase_ = nullptr;
  std::optional<AdDto> adParameter_;
};

}  // namespace diraraz
