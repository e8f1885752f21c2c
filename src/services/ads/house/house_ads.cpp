/*
 * Registers one QML view for banners and another for full-screen ads with HouseAd.
 */
#include "services/ads/house/house_ads.h"

#include "platform/sdk/local/house_ad.h"

namespace diraraz {

void InstallHouseAds() {
  HouseAd::UseViews({.banner = "services/ads/house/HouseBanner.qml",
                     .fullScreen = "services/ads/house/HouseFullScreen.qml"});
}

}  // namespace diraraz
