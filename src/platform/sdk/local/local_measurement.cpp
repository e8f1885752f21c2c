// The stand-ins for analytics, attribution and the install referrer. What they are told goes into
// the journal and no further.

#include <stdexcept>

#include <fmt/core.h>

#include "platform/scene/timers.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/sdk/local/sdk_journal.h"
#include "platform/sdk/local/sdk_script.h"
#include "platform/sdk/referrer_plugin.h"

namespace diraraz {
namespace {

void NextFrameDo(const Owner& owner, std::function<void()> action) {
  After(owner, 0, std::move(action), Clock::Unscaled);
}

class LocalAnalytics final : public AnalyticsSdk {
 public:
  void CheckDependencies(const Owner& owner, std::function<void(int)> done) override {
    SdkJournal::Record("analytics check");
    // The status is read when the answer is given, not when it is asked for, so a change to the
    // script in between still counts.
    NextFrameDo(owner, [done = std::move(done)] { done(SdkScript::Get().dependencyStatus); });
  }

  void SetCollectionEnabled(bool enabled) override {
    // Only noted: LogEvent writes its lines whatever was set here.
    SdkJournal::Record(fmt::format("analytics collection {}", enabled));
  }

  void SetUserId(std::string_view userId) override {
    SdkJournal::Record(fmt::format("analytics user {}", userId));
  }

  void SetUserProperty(std::string_view name, std::string_view value) override {
    SdkJournal::Record(fmt::format("analytics property {}={}", name, value));
  }

  // Makes one line of the whole event, with the parameters in the order given: "level_end" with
  // level 3 becomes "analytics event level_end level=3".
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override {
    std::string line = fmt::format("analytics event {}", name);
    for (const AnalyticsParameter& parameter : parameters) {
      // Generic, because std::visit needs a version for each type that a parameter's value can
      // hold.
      const auto append = [&](const auto& value) {
        line += fmt::format(" {}={}", parameter.name, value);
      };
      std::visit(append, parameter.value);
    }
    SdkJournal::Record(std::move(line));
  }

  void FetchAndActivate(const Owner& owner, std::function<void()> done) override {
    SdkJournal::Record("analytics fetch");
    // A copy taken at the call, so RemoteInt sees the new values even before `done` runs, and
    // later changes to the script wait for the next fetch.
    active_ = SdkScript::Get().remoteConfig;
    NextFrameDo(owner, std::move(done));
  }

  int RemoteInt(const std::string& key) const override {
    // An unknown key gives 0, as every key does before the first fetch, so a caller cannot tell a
    // missing value from a zero.
    return active_.contains(key) ? active_.at(key) : 0;
  }

 private:
  std::map<std::string, int> active_;
};

class LocalAttribution final : public AttributionSdk {
 public:
  void TrackEvent(std::string_view token) override {
    SdkJournal::Record(fmt::format("attribution event {}", token));
  }

  void TrackAdRevenue(const AdRevenue& record) override {
    // The `g` format drops trailing zeros and turns to exponents for very small sums: 0.0025 stays
    // "0.0025", while 0.00001 becomes "1e-05". A test that compares whole lines must expect that.
    SdkJournal::Record(fmt::format("attribution revenue {} {:g} {} [{}|{}|{}]", record.source,
                                   record.revenue, record.currency, record.network, record.adUnit,
                                   record.placement));
  }
};

class LocalReferrer final : public ReferrerPlugin {
 public:
  void GetReferrer(const Owner& owner, std::function<void(const std::string&)> onReceive) override {
    SdkJournal::Record("referrer request");
    const std::optional<std::string>& answer = SdkScript::Get().referrerAnswer;
    // Thrown from the call itself, after the request was noted, and `onReceive` is then never
    // called. Callers need a handler around the call as well as a callback.
    if (!answer) throw std::runtime_error("the store does not answer");
    // The message is copied into the callback, so it no longer depends on the script once the
    // request is made.
    NextFrameDo(owner,
                [onReceive = std::move(onReceive), message = *answer] { onReceive(message); });
  }
};

}  // namespace

AnalyticsSdk& AnalyticsSdk::Get() { return AppState<LocalAnalytics>(); }
AttributionSdk& AttributionSdk::Get() { return AppState<LocalAttribution>(); }
ReferrerPlugin& ReferrerPlugin::Get() { return AppState<LocalReferrer>(); }

}  // namespace diraraz
