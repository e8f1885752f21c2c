// The app-analytics service and its remote configuration. Answers come on the main thread, in a
// later frame.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/scene/owner.h"

namespace diraraz {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, double> value;
};

class AnalyticsSdk {
 public:
  static constexpr int kAvailable = 0;
  static constexpr std::string_view kLoginEvent = "login";
  static constexpr std::string_view kSignUpMethodProperty = "sign_up_method";

  static AnalyticsSdk& Get();
  virtual ~AnalyticsSdk() = default;

  // With any status but `kAvailable` the service cannot be used in this run.
  virtual void CheckDependencies(const Owner& owner, std::function<void(int status)> done) = 0;

  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserId(std::string_view userId) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void LogEvent(std::string_view name,
                        const std::vector<AnalyticsParameter>& parameters) = 0;

  // `done` runs whatever the outcome. A key that no fetch has brought reads as 0.
  virtual void FetchAndActivate(const Owner& owner, std::function<void()> done) = 0;
  virtual int RemoteInt(const std::string& key) const = 0;
};

}  // namespace diraraz
