// What is noted about the current online match, for warnings and defect reports: short lines of
// what happened to the connection, the switches between Wi-Fi and mobile data, and the player's own
// turn times. It lives in memory only, from one match's start to the next.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/reachability.h"
#include "platform/scene/app_state.h"

namespace diraraz {

class OnlineLog {
 public:
  // A match begins: the text, the count and the turn times start again. Turn times are collected
  // only from the first reset on.
  static void Reset();

  // Appends `text`, with the seat when `spot` is not 0. A dated entry ends its line with the local
  // date and time; undated ones run on in one line until the next dated one ends it.
  static void Add(std::string_view text, int spot = 0, bool date = true);

  // Adds a dated line from any thread, or from inside a log listener: it is written early in the
  // next frame.
  static void Post(std::string text);

  // What has happened to the connection since the match began.
  static const std::string& GetLogText() { return AppState<OnlineLog>().text_; }

  // The switches between Wi-Fi and mobile data since the match began.
  static int WifiDisconnectCount() { return AppState<OnlineLog>().wifiDisconnectCount_; }
  static void SetWifiDisconnectCount(int count) {
    AppState<OnlineLog>().wifiDisconnectCount_ = count;
  }
  static void AddWifiDisconnectCount() { ++AppState<OnlineLog>().wifiDisconnectCount_; }

  // Collects one of the player's turns, in unscaled seconds. Only turns that ended within the time
  // that every turn has count: one that drew on the reserve says nothing about dawdling.
  static void AddUseTime(float useTime);

  // At the end of a ranked game: when the player's turns took longer than the server allows on
  // average, a report of them, and the times start again. Otherwise the empty text.
  static std::string GetIntentionalDelayCheck();

  static std::string_view NetworkReachabilityJp(NetworkReachability networkReachability);

 private:
  std::string text_;
  int wifiDisconnectCount_ = 0;
  std::optional<std::vector<float>> useTimeList_;
};

}  // namespace diraraz
