// The values that the server may change while the app runs. `General` writes them and the screens
// that they concern read them. Each keeps its default until a row brings it, and from then on its
// last value.
#pragma once

#include <string>
#include <vector>

#include "foundation/save/pref.h"
#include "platform/scene/app_state.h"

namespace diraraz {

// What the update prompt goes by.
struct UpdateNotice {
  std::string ServerAppVer;  // The newest version in the store.
  std::string ServerAppMessage;
  int ServerAppShow = 0;   // 1 when the prompt may open.
  int ServerAppForce = 0;  // Not 0 when it cannot be closed.
  bool ShowStart = false;  // These have just arrived. The prompt lowers it when it has looked.
};

// What sending a rating leads to. The server may name other numbers, which only close the prompt.
enum class AppRateType { OpenUrl, Close, OpenHelp };

// What the rating prompt goes by.
struct RatingTerms {
  int AppRateNeedPlayCount = 2;
  int AppRateNeedRank = 2;  // The worst final place after which it opens.
  // By the number of stars, from one. With other than five entries there is no prompt.
  std::vector<AppRateType> AppRateTypes{AppRateType::Close, AppRateType::OpenHelp,
                                        AppRateType::OpenHelp, AppRateType::OpenUrl,
                                        AppRateType::OpenUrl};
};

struct RemoteSettings {
  static RemoteSettings& Get() { return AppState<RemoteSettings>(); }

  // The chance of an interstitial after a game, by mode. Only these outlast the run.
  static constexpr Pref<int> AdStartPercentCPU{"AdStartPercentCPUSave", 100};
  static constexpr Pref<int> AdStartPercentOnline{"AdStartPercentOnlineSave", 100};
  static constexpr Pref<int> AdStartPercentLimit{"AdStartPercentLimitSave", 100};

  // How many seconds the player is kept waiting for an interstitial.
  float adLoadTimeOut = 10;

  // Whether single play offers the undo and the re-deal.
  bool RollBackFlag = false;
  bool MoreShuffleFlag = false;

  // The devices that may not play online.
  std::vector<std::string> BanDeviceUniqueIdentifier;

  // The app's pages in the two stores, which a friend room's invitation names.
  std::string AndroidStoreUrl = "https://play.google.com/store/apps/details?id=jp.portario.daifugo";
  std::string IosStoreUrl = "https://apps.apple.com/jp/app/id1468373760";

  UpdateNotice update;
  RatingTerms rating;
};

}  // namespace diraraz
