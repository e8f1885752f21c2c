/*
 * Plays the part of an ad network with ads of its own, whose behaviour `SdkScript` sets. `Load`
 * asks for a fill, `Show` puts up a banner or a full-screen view, and the outcome is reported
 * through the shared signals. Work that belongs to one showing is bound to `showing_` and stops in
 * `Hide`; events are bound to `owner_`, so they still arrive after the view has gone.
 */
#include "platform/sdk/local/house_ad.h"

#include <array>

#include <fmt/core.h>

#include "platform/scene/timers.h"
#include "platform/sdk/local/sdk_journal.h"
#include "platform/sdk/local/sdk_script.h"

namespace diraraz {
namespace {

constexpr double kBannerRefreshSeconds = 60;
constexpr double kThanksSeconds = 1.5;  // A video that has ended says so before it goes.

// In millionths of the currency's unit: 10,000 for a rewarded ad is 0.01 USD. The order of the
// table must follow `AdFormat`, whose value is the index.
struct Tariff {
  const char* format;
  std::int64_t micros;
};

// By `AdFormat`.
constexpr std::array<Tariff, 3> kTariffs{
    {{"banner", 100}, {"rewarded", 10'000}, {"interstitial", 2'500}}};

}  // namespace

void HouseAd::RequestFill(const Owner& owner, std::function<void(bool)> answer) {
  const SdkScript& script = SdkScript::Get();
  // The answer is settled when the request is made; a script changed during the delay does not
  // alter it.
  auto tell = [answer = std::move(answer), filled = script.fill] { answer(filled); };
  After(owner, script.fill ? script.loadSeconds : script.noFillSeconds, std::move(tell),
        Clock::Unscaled);
}

HouseAd::HouseAd(Unit unit, std::shared_ptr<AdSignals> events)
    : unit_(std::move(unit)), events_(std::move(events)) {}

AdInfo HouseAd::Info() const {
  const Tariff& tariff = kTariffs[static_cast<std::size_t>(unit_.format)];
  return {tariff.micros, "USD", "house", unit_.id, tariff.format, "default"};
}

void HouseAd::Load() {
  if (loading_) return;
  Record("load");
  // An ad in stock is reported again without a new request.
  if (filled_) return RaiseLater(events_->loaded);
  loading_ = true;
  RequestFill(owner_, [this](bool filled) { OnFillAnswer(filled); });
}

void HouseAd::OnFillAnswer(bool filled) {
  loading_ = false;
  filled_ = filled;
  if (filled) {
    events_->loaded.Emit();
  } else {
    events_->loadFailed.Emit(NoFill());
  }
}

void HouseAd::Show() {
  // Needs a filled ad that is not on screen yet; other calls are ignored and leave no record.
  if (!filled_ || view_) return;
  Record("show");
  if (unit_.format == AdFormat::Banner) {
    ShowBanner();
  } else {
    ShowFullScreen();
  }
}

void HouseAd::Hide() {
  showing_.DropBound();
  view_.reset();
  timeHold_.reset();
}

void HouseAd::ShowBanner() {
  view_.emplace(AppState<Views>().banner, ui::Layer::Banner);
  view_->Set("atTop", unit_.position == BannerPosition::Top);
  view_->On("tapped", showing_, [this] { RaiseLater(events_->clicked); });
  CountImpression();

  const auto refresh = [this] {
    RaiseLater(events_->loaded);
    CountImpression();
  };
  Every(showing_, kBannerRefreshSeconds, refresh, Clock::Unscaled);
}

void HouseAd::ShowFullScreen() {
  const SdkScript& script = SdkScript::Get();
  // Spent even if opening fails below, so another showing needs a new `Load`. A banner stays
  // filled.
  filled_ = false;
  if (script.failToOpen) return RaiseLater(events_->failedToOpen, AdError{2, "cannot open"});

  view_.emplace(AppState<Views>().fullScreen, ui::Layer::Ad);
  view_->Set("video", unit_.format == AdFormat::Rewarded);
  view_->Set("seconds", script.playSeconds);
  const auto close = [this] { Close(); };
  view_->Button("closeAd").OnClick(showing_, close);
  if (script.closeAfter) After(showing_, *script.closeAfter, close, Clock::Unscaled);

  timeHold_ = Time::Hold();
  RaiseLater(events_->opened);
  CountImpression();
  // `StartRoutine` runs the first step at once, and `Play` uses the view straight away, so the
  // view and the hold must be in place by now.
  StartRoutine(showing_, Play());
}

Routine HouseAd::Play() {
  const auto showProgress = [this](float share) { view_->Set("progress", share); };
  co_await Tween(view_->GetFloat("seconds"), showProgress, Clock::Unscaled);
  if (unit_.format == AdFormat::Rewarded) {
    // Raised before the thanks, so closing during those 1.5 seconds keeps the reward, while
    // closing before the video ends earns none.
    RaiseLater(events_->rewarded, AdReward{"reward", 1});
    co_await RealSeconds(kThanksSeconds);
  }
  Close();
}

// The button, the script's timer and the end of `Play` all lead here. `Hide` drops all three, so
// one showing closes once. `Play` may stop itself this way, since it has no further `co_await`.
void HouseAd::Close() {
  Hide();
  RaiseLater(events_->closed);
}

// Each impression is paid. A banner shown for 150 seconds counts at 0, 60 and 120, which makes 300
// micros.
void HouseAd::CountImpression() {
  RaiseLater(events_->impression);
  RaiseLater(events_->paid, Info());
}

void HouseAd::Record(std::string_view call) const {
  SdkJournal::Record(fmt::format("{} {} {}", unit_.network, call, unit_.id));
}

// Each event has a timer of its own, so a listener that destroys the ad drops those that follow.
template <class... Args>
void HouseAd::RaiseLater(Signal<Args...>& signal, Args... args) {
  After(
      owner_, 0, [&signal, args...] { signal.Emit(args...); }, Clock::Unscaled);
}

}  // namespace diraraz
