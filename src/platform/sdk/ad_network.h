// What the two ad networks have in common. Every event comes on the main thread, in a later frame
// than the call that caused it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/signal.h"

namespace diraraz {

enum class AdFormat { Banner, Rewarded, Interstitial };
enum class BannerPosition { Top, Bottom };

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string type;
  int amount = 0;
};

// What one showing of an ad earns, and who pays it.
struct AdInfo {
  std::int64_t micros = 0;  // Millionths of the currency's unit.
  std::string currency;
  std::string networkName;
  std::string adUnitId;
  std::string format;
  std::string placement;

  double Revenue() const { return static_cast<double>(micros) / 1'000'000; }
};

struct AdSignals {
  Signal<> loaded;
  Signal<AdError> loadFailed;
  Signal<> opened;  // Something of the ad's now covers the screen.
  Signal<AdError> failedToOpen;
  Signal<> impression;
  Signal<> clicked;
  Signal<AdInfo> paid;
  Signal<AdReward> rewarded;
  Signal<> closed;
};

// One ad. Destroying it takes it off the screen, ends its events, and is safe inside any of them.
class NetworkAd {
 public:
  virtual ~NetworkAd() = default;

  // A banner keeps its ad and refreshes it by itself. A full-screen ad is good for one showing.
  virtual void Load() = 0;
  virtual bool CanShow() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;  // For banners only.

  virtual std::string ResponseInfo() const = 0;
  virtual AdSignals& Events() = 0;
};

}  // namespace diraraz
