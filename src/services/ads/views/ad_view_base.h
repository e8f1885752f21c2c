// A view drives one network for one format. It lasts for the whole run, and the launchers that use
// it share its status, its listeners and its ad.
//
//   None -LoadAd-> Loading -> Loaded or FailedToLoad;  -ShowAd-> Show;  closed -> None
//
// The status is set before the listeners hear the event.
#pragma once

#include <string>
#include <string_view>

#include "services/ads/ad_event.h"
#include "services/ads/ad_status.h"

namespace diraraz {

class AdViewBase : public Owner, public AdEventRelay<IAdEvent> {
 public:
  // `unitSetting` is the key of the setting that holds the unit id.
  AdViewBase(std::string_view name, std::string_view unitSetting);

  const std::string& Name() const { return name_; }
  const std::string& UnitId() const { return unitId_; }
  AdStatus Status() const { return status_; }

  // `LoadAd` replaces the listeners, the others add to them, and `CloseAd` then drops them all.
  virtual void LoadAd(const AdListeners& listeners);
  virtual void ShowAd(const AdListeners& listeners);
  virtual void CloseAd(const AdListeners& listeners);
  virtual void HideAd(const AdListeners& listeners);
  virtual bool IsInterstitialLoaded() const { return false; }

  void OnAdLoaded() override;
  void OnAdFailedToLoad() override;
  void OnAdClosed() override;

 protected:
  // A hidden banner keeps its ad, and can be shown again.
  void MarkHidden();

 private:
  void AddListeners(const AdListeners& listeners);

  std::string name_;
  std::string unitId_;
  AdStatus status_ = AdStatus::None;
};

}  // namespace diraraz
