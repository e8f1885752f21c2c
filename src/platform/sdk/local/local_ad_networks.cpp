// The stand-ins for the two ad networks. Both serve house ads.

#include <map>

#include <fmt/core.h>

#include "platform/scene/timers.h"
#include "platform/sdk/ad_mob_network.h"
#include "platform/sdk/local/house_ad.h"
#include "platform/sdk/local/sdk_journal.h"
#include "platform/sdk/local/sdk_script.h"
#include "platform/sdk/max_network.h"

namespace diraraz {
namespace {

// Keeps no ads of its own: whatever it makes goes to the caller as a unique_ptr, and the caller
// decides how long it lives.
class LocalAdMobNetwork final : public AdMobNetwork {
 public:
  void Initialize(const Owner& owner, AdaptersHandler done) override {
    SdkJournal::Record(fmt::format("{} initialize", kName));
    std::vector<AdapterStatus> adapters;
    // A script value of 3 reports house-1, house-2 and house-3, all ready; 0 reports an empty
    // list.
    for (int i = 1; i <= SdkScript::Get().readyAdapters; ++i) {
      adapters.push_back({fmt::format("house-{}", i), true});
    }
    const auto report = [done = std::move(done), adapters] { done(adapters); };
    After(owner, 0, report, Clock::Unscaled);
  }

  // A house banner fills the canvas's strip whatever size is asked for.
  float DeviceScale() const override { return 1; }
  // The height stays 56 for any width, so 320 gives 320 by 56.
  BannerSize AdaptiveBannerSize(int width) const override { return {width, kBannerHeight}; }

  // The banner comes back unfilled, so CanShow is false until the caller has called Load and the
  // fill has arrived.
  std::unique_ptr<NetworkAd> NewBanner(const std::string& unitId, BannerSize,
                                       BannerPosition position) override {
    return NewAd({kName, AdFormat::Banner, unitId, position});
  }

  void LoadFullScreen(AdFormat format, const std::string& unitId, const Owner& owner,
                      LoadHandler done) override {
    SdkJournal::Record(fmt::format("{} load {}", kName, unitId));
    // The ad is built only once the answer is yes. A refusal hands over a null pointer together
    // with the error, so `done` has to look before it uses the ad.
    HouseAd::RequestFill(owner, [format, unitId, done = std::move(done)](bool filled) {
      if (!filled) return done(nullptr, HouseAd::NoFill());
      std::unique_ptr<HouseAd> ad = NewAd({kName, format, unitId});
      // RequestFill has already waited out the delay, so the ad is marked as filled directly.
      // Without this the caller would receive an ad whose CanShow is false.
      ad->Fill();
      done(std::move(ad), {});
    });
  }

 private:
  static constexpr const char* kName = "AdMob";
  static constexpr int kBannerHeight = 56;

  // Every ad gets signals of its own, so a listener on one does not hear another.
  static std::unique_ptr<HouseAd> NewAd(HouseAd::Unit unit) {
    return std::make_unique<HouseAd>(std::move(unit), std::make_shared<AdSignals>());
  }
};

// Ads live here by unit id and share their signals by format, so listeners can connect before any
// ad exists.
class LocalMaxNetwork final : public MaxNetwork {
 public:
  void Initialize(const std::string&, const Owner& owner, std::function<void()> done) override {
    SdkJournal::Record(fmt::format("{} initialize", kName));
    // The timer hangs on this network's owner and only `done` is bound to the caller's, so the
    // flag is set whatever becomes of the caller. Each call starts its own timer and so gets its
    // own answer.
    const auto finish = [this, done = owner.Bind(std::move(done))]() mutable {
      // Set before `done` runs, so that a caller who asks IsInitialized from inside it hears true.
      initialized_ = true;
      done();
    };
    After(owner_, 0, finish, Clock::Unscaled);
  }

  bool IsInitialized() const override { return initialized_; }
  AdSignals& Events(AdFormat format) override { return *SharedEvents(format); }

  void CreateBanner(const std::string& unitId, BannerPosition position) override {
    Load({kName, AdFormat::Banner, unitId, position});
  }

  void LoadFullScreen(AdFormat format, const std::string& unitId) override {
    Load({kName, format, unitId});
  }

  bool IsReady(const std::string& unitId) const override {
    return ads_.contains(unitId) && ads_.at(unitId).CanShow();
  }

  void Show(const std::string& unitId) override {
    if (ads_.contains(unitId)) ads_.at(unitId).Show();
  }

  void HideBanner(const std::string& unitId) override {
    if (ads_.contains(unitId)) ads_.at(unitId).Hide();
  }

  // The format's signals outlive the ad, since `events_` holds them too. An unknown id erases
  // nothing.
  void DestroyBanner(const std::string& unitId) override { ads_.erase(unitId); }

  std::optional<AdInfo> InfoOf(const std::string& unitId) const override {
    return ads_.contains(unitId) ? std::optional(ads_.at(unitId).Info()) : std::nullopt;
  }

 private:
  static constexpr const char* kName = "MAX";

  const std::shared_ptr<AdSignals>& SharedEvents(AdFormat format) {
    std::shared_ptr<AdSignals>& events = events_[format];
    if (!events) events = std::make_shared<AdSignals>();
    return events;
  }

  // An ad that exists is kept and merely loaded again, its new `unit` ignored: a banner created at
  // Top and requested at Bottom stays at Top until DestroyBanner removes it.
  void Load(const HouseAd::Unit& unit) {
    ads_.try_emplace(unit.id, unit, SharedEvents(unit.format)).first->second.Load();
  }

  bool initialized_ = false;
  std::map<AdFormat, std::shared_ptr<AdSignals>> events_;
  std::map<std::string, HouseAd> ads_;
  // Declared last and so destroyed first, ahead of the flag that the timer's callback sets through
  // `this`.
  Owner owner_;
};

}  // namespace

AdMobNetwork& AdMobNetwork::Get() { return AppState<LocalAdMobNetwork>(); }
MaxNetwork& MaxNetwork::Get() { return AppState<LocalMaxNetwork>(); }

}  // namespace diraraz
