// Tells the attribution and analytics services what the ads earn.
#pragma once

#include <string>

#include "platform/sdk/ad_network.h"

namespace diraraz::AdRevenueReport {

// To attribution, when an `AdMobView`'s ad has paid.
void OnAdMobPaid(const AdInfo& info);

// To attribution, when a `MaxView` has shown an ad. A unit that the network does not know reports
// nothing.
void OnRewardAdRevenuePaidEvent(const std::string& adUnitId, AdFormat type);

// To analytics, when a `MaxView`'s ad has paid.
void OnAdRevenuePaidEvent(const AdInfo& impressionData);

}  // namespace diraraz::AdRevenueReport
