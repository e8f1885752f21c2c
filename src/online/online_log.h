// What is noted about the current online match, for warnings and defect reports.
#pragma once

#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "base/date_time.h"
#include "lobby/friend/friend_setting_manager.h"
#include "online/online_game_parameter.h"
#include "platform/net/reachability.h"
#include "platform/scene/app_state.h"
#include "platform/scene/clock.h"
#include "table/seats/gauges/life_time_gauge.h"

namespace diraraz {

class OnlineLog {
 public:
  // A match begins.
  static void Reset() {
    OnlineLog& log = AppState<OnlineLog>();
    log.text_.clear();
    log.wifiDisconnectCount_ = 0;
    log.useTimes_.emplace();
  }

  // A line without a date runs on until the next line that has one.
  static void Add(std::string_view text, int spot = 0, bool date = true) {
    const std::string stamp = date ? Time::Now().Format("yyyy/MM/dd HH:mm:ss") : std::string();
    std::string& log = AppState<OnlineLog>().text_;
    log += spot != 0 ? fmt::format("{0} spot{1} {2}", text, spot, stamp)
                     : fmt::format("{0} {1}", text, stamp);
    if (date) log += '\n';
  }

  // What has happened to the connection since the match began.
  static const std::string& GetLogText() { return AppState<OnlineLog>().text_; }

  // The switches between Wi-Fi and mobile data since the match began.
  static int WifiDisconnectCount() { return AppState<OnlineLog>().wifiDisconnectCount_; }
  static void SetWifiDisconnectCount(int count) {
    AppState<OnlineLog>().wifiDisconnectCount_ = count;
  }
  static void AddWifiDisconnectCount() { ++AppState<OnlineLog>().wifiDisconnectCount_; }

  // One of the player's own turns. Only those within the turn's own time count.
  static void AddUseTime(float useTime) {
    auto& times = AppState<OnlineLog>().useTimes_;
    if (times && useTime > 0 && useTime < LifeTimeGauge::RoomLimits().onePlayTime) {
      times->push_back(useTime);
    }
  }

  // The report of a player who keeps taking long over turns, or nothing.
  static std::string GetIntentionalDelayCheck() {
    constexpr std::size_t kLeastTurns = 5;
    auto& times = AppState<OnlineLog>().useTimes_;
    if (!times || times->size() < kLeastTurns || FriendSettingManager::FriendActive()) return {};
    const float limit = OnlineGameParameter::Get().IntentionalDelayCheck;
    const float average = std::accumulate(times->begin(), times->end(), 0.0f) / times->size();
    if (limit <= 0 || average <= limit) return {};

    std::string list;
    for (const float time : *times)
      list += fmt::format("{}{:.2f}", list.empty() ? "" : ",\n", time);
    std::string report =
        fmt::format("average {0:.2f}\ncount {1}\n\n{2}", average, times->size(), list);
    times->clear();
    return report;
  }

  static std::string NetworkReachabilityJp(NetworkReachability reachability) {
    switch (reachability) {
      case NetworkReachability::NotReachable:
        return "未接続";
      case NetworkReachability::ReachableViaCarrierDataNetwork:
        return "モバイル通信";
      case NetworkReachability::ReachableViaLocalAreaNetwork:
        return "Wi-Fi";
    }
    return "不明";
  }

 private:
  std::string text_;
  int wifiDisconnectCount_ = 0;
  std::optional<std::vector<float>> useTimes_;  // None before the first match.
};

}  // namespace diraraz
