// The placement list: which network serves each spot, and how often.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"
#include "session/records/message_pack_object_base.h"

namespace diraraz {

// The places and occasions for an ad, as the server numbers them.
inline constexpr int kBannerSpot = 1;
inline constexpr int kResultInterstitialSpot = 2;
inline constexpr int kRewardedVideoSpot = 3;

// A placement's `type` is an index into its launcher's views, which all come in this order.
inline constexpr int kAdMobType = 0;
inline constexpr int kMaxType = 1;

struct AdDto {
  int id = 0;
  int spot = 0;
  int type = 0;
  bool active = false;
  int percent = 0;
  int reward = 0;
  std::string language{};  // Names joined by commas; empty for every language.

  // Whether some entry contains the device's language, in any case. Entries that are empty or hold
  // a '!' count for nothing, and a filter with no others admits everyone.
  bool JudgeLanguage(std::string_view deviceLanguage) const;

  static void Fields(auto& self, auto&& visit) {
    visit(self.id, self.spot, self.type, self.active, self.percent, self.reward, self.language);
  }
};

// The reply to Ad/GetAdList.
struct AdJson : MessagePackObjectBase {
  std::vector<AdDto> adList;

  // Every spot always served, in every language. The app falls back on this list.
  static AdJson Default() {
    AdJson list;
    list.adList = {{1, kBannerSpot, kMaxType, true, 100},
                   {2, kResultInterstitialSpot, kMaxType, true, 100},
                   {3, kRewardedVideoSpot, kAdMobType, true, 100}};
    return list;
  }

  static void Fields(auto& self, auto&& visit) { visit(self.error, SkipNil(self.adList)); }
};

}  // namespace diraraz
