// The ad network that hands out its ads as objects, which the caller keeps and destroys.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/ad_network.h"

namespace diraraz {

// A source of ads that the network mediates.
struct AdapterStatus {
  std::string name;
  bool ready = false;
};

// In density-independent pixels.
struct BannerSize {
  int width = 0;
  int height = 0;
};

class AdMobNetwork {
 public:
  using AdaptersHandler = std::function<void(const std::vector<AdapterStatus>&)>;
  using LoadHandler = std::function<void(std::unique_ptr<NetworkAd> adOrNull, const AdError&)>;

  static AdMobNetwork& Get();
  virtual ~AdMobNetwork() = default;

  virtual void Initialize(const Owner& owner, AdaptersHandler done) = 0;

  // Pixels to a density-independent pixel.
  virtual float DeviceScale() const = 0;
  virtual BannerSize AdaptiveBannerSize(int width) const = 0;
  virtual std::unique_ptr<NetworkAd> NewBanner(const std::string& unitId, BannerSize size,
                                               BannerPosition position) = 0;

  // Each load is answered exactly once.
  virtual void LoadFullScreen(AdFormat format, const std::string& unitId, const Owner& owner,
                              LoadHandler done) = 0;
};

}  // namespace diraraz
