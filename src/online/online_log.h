// What is noted about the current online match, for warnings and defect reports.
#pragma once

#include <string>

#include "platform/scene/app_state.h"

namespace diraraz {

class OnlineLog {
 public:
  // What has happened to the connection since the match began.
  static const std::string& GetLogText() { return AppState<OnlineLog>().text_; }

  // The switches between Wi-Fi and mobile data since the match began.
  static int WifiDisconnectCount() { return AppState<OnlineLog>().wifiDisconnectCount_; }
  static void SetWifiDisconnectCount(int count) {
    AppState<OnlineLog>().wifiDisconnectCount_ = count;
  }

 private:
  std::string text_;
  int wifiDisconnectCount_ = 0;
};

}  // namespace diraraz
