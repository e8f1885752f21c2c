// The attribution service, which learns what an install achieves and earns. It never answers.
#pragma once

#include <string>
#include <string_view>

namespace diraraz {

struct AdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string network{};
  std::string adUnit{};
  std::string placement{};
};

class AttributionSdk {
 public:
  static AttributionSdk& Get();
  virtual ~AttributionSdk() = default;

  virtual void TrackEvent(std::string_view token) = 0;
  virtual void TrackAdRevenue(const AdRevenue& record) = 0;
};

}  // namespace diraraz
