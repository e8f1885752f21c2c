/*
 * Turns what the networks tell about an ad into revenue records. Both networks report to
 * attribution, each under its own source name, while the analytics event is sent for one of them.
 * Nothing is stored here, so each call sends its own record.
 */
#include "services/ads/ad_revenue_report.h"

#include "base/log.h"
#include "base/numbers.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/sdk/max_network.h"

namespace diraraz::AdRevenueReport {
namespace {

constexpr const char* kMaxCurrency = "USD";

// Any format other than the two named is logged as a banner.
const char* NameInLog(AdFormat format) {
  if (format == AdFormat::Interstitial) return "Interstitial";
  return format == AdFormat::Rewarded ? "Reward" : "banner";
}

}  // namespace

void OnAdMobPaid(const AdInfo& info) {
  // The amount comes in millionths of the currency: 2,500,000 micros become 2.5.
  const float amount = static_cast<float>(info.micros) / 1'000'000.0f;
  AttributionSdk::Get().TrackAdRevenue({"admob_sdk", amount, info.currency});
}

// Despite its name this serves every format, as MaxView passes its own. The details are looked up
// by unit id at the time of the call.
void OnRewardAdRevenuePaidEvent(const std::string& adUnitId, AdFormat type) {
  const std::optional<AdInfo> info = MaxNetwork::Get().InfoOf(adUnitId);
  if (!info) return;
  AttributionSdk::Get().TrackAdRevenue({"applovin_max_sdk", info->Revenue(), kMaxCurrency,
                                        info->networkName, info->adUnitId, info->placement});
  LogInfo("Adjust trackAdRevenue(Applovin {}) : Revenue {},  Placement {}", NameInLog(type),
          FormatShortest(info->Revenue()), info->placement);
}

void OnAdRevenuePaidEvent(const AdInfo& impressionData) {
  AnalyticsSdk::Get().LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                                 {"ad_source", impressionData.networkName},
                                                 {"ad_unit_name", impressionData.adUnitId},
                                                 {"ad_format", impressionData.format},
                                                 {"value", impressionData.Revenue()},
                                                 {"currency", kMaxCurrency}});
}

}  // namespace diraraz::AdRevenueReport
