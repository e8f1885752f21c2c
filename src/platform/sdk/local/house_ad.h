// An ad of our own, which both stand-in networks serve: a picture in the banner strip, or over the
// whole canvas while game time stands still.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/scene/app_state.h"
#include "platform/scene/clock.h"
#include "platform/sdk/ad_network.h"
#include "platform/ui/view.h"

namespace diraraz {

class HouseAd final : public NetworkAd {
 public:
  struct Unit {
    std::string network;
    AdFormat format = AdFormat::Banner;
    std::string id;
    BannerPosition position = BannerPosition::Top;
  };

  // The views that it shows, which are drawn in the game's look and so lie above the platform: a
  // banner with `atTop` and the signal `tapped`, and a full screen with `video`, `seconds`,
  // `progress` and the button `closeAd`. The app registers them as it starts.
  struct Views {
    std::string banner;
    std::string fullScreen;
  };
  static void UseViews(Views views) { AppState<Views>() = std::move(views); }

  // Tells, after the scripted delay, whether there is an ad to be had.
  static void RequestFill(const Owner& owner, std::function<void(bool filled)> answer);
  static AdError NoFill() { return {1, "no fill"}; }

  // `events` may be shared with other ads.
  HouseAd(Unit unit, std::shared_ptr<AdSignals> events);

  // Gives it its ad at once, without an event.
  void Fill() { filled_ = true; }
  AdInfo Info() const;

  void Load() override;
  bool CanShow() const override { return filled_; }
  void Show() override;
  void Hide() override;
  std::string ResponseInfo() const override { return "house ad " + unit_.id; }
  AdSignals& Events() override { return *events_; }

 private:
  void Record(std::string_view call) const;
  void OnFillAnswer(bool filled);
  void ShowBanner();
  void ShowFullScreen();
  Routine Play();
  void Close();
  void CountImpression();

  template <class... Args>
  void RaiseLater(Signal<Args...>& signal, Args... args);

  Unit unit_;
  std::shared_ptr<AdSignals> events_;
  bool loading_ = false;
  bool filled_ = false;
  std::optional<ui::Screen> view_;
  Time::Held timeHold_;
  Owner owner_;
  Owner showing_;  // Of what ends when the ad leaves the screen.
};

}  // namespace diraraz
