// The ad network that keeps its ads itself, by unit id, and raises one set of events per format.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/sdk/ad_network.h"

namespace diraraz {

class MaxNetwork {
 public:
  static MaxNetwork& Get();
  virtual ~MaxNetwork() = default;

  // May be called again while it is under way; every caller is answered.
  virtual void Initialize(const std::string& sdkKey, const Owner& owner,
                          std::function<void()> done) = 0;
  virtual bool IsInitialized() const = 0;

  virtual AdSignals& Events(AdFormat format) = 0;

  // Requests for a unit that is loading merge into one. A unit that holds an ad reports it again.
  virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
  virtual void LoadFullScreen(AdFormat format, const std::string& unitId) = 0;

  virtual bool IsReady(const std::string& unitId) const = 0;
  virtual void Show(const std::string& unitId) = 0;
  virtual void HideBanner(const std::string& unitId) = 0;
  virtual void DestroyBanner(const std::string& unitId) = 0;

  // Nothing for a unit that was never requested.
  virtual std::optional<AdInfo> InfoOf(const std::string& unitId) const = 0;
};

}  // namespace diraraz
