/*
 * Gathers the connection notes and the player's turn times of one match in a shared object. Reset
 * starts both anew, Add and AddUseTime fill them during play, and GetIntentionalDelayCheck turns
 * the times into a report at the end.
 */
#include "online/online_log.h"

#include <numeric>

#include <fmt/format.h>

#include "base/date_time.h"
#include "platform/scene/clock.h"
#include "platform/scene/main_thread.h"
#include "session/online_game_parameter.h"
#include "session/table_mode.h"
#include "table/seats/gauges/life_time_gauge.h"

namespace diraraz {
namespace {

// Fewer turns than this say nothing about a habit.
constexpr std::size_t kLeastUseTimes = 5;

constexpr std::string_view kDateFormat = "yyyy/MM/dd HH:mm:ss";

}  // namespace

void OnlineLog::Reset() {
  OnlineLog& log = AppState<OnlineLog>();
  log.text_.clear();
  log.wifiDisconnectCount_ = 0;
  // Also creates the list the first time; until then AddUseTime and the delay check do nothing.
  log.useTimeList_.emplace();
}

void OnlineLog::Add(std::string_view text, int spot, bool date) {
  const std::string stamp = date ? Time::Now().Format(kDateFormat) : std::string();
  std::string& log = AppState<OnlineLog>().text_;
  // An undated entry gets an empty stamp and so ends in a space, which parts it from the next one.
  log += spot != 0 ? fmt::format("{} spot{} {}", text, spot, stamp)
                   : fmt::format("{} {}", text, stamp);
  if (date) log += '\n';
}

void OnlineLog::Post(std::string text) {
  MainThread::Post([text = std::move(text)] { Add(text); });
}

void OnlineLog::AddUseTime(float useTime) {
  std::optional<std::vector<float>>& list = AppState<OnlineLog>().useTimeList_;
  // With a turn time of 3 seconds, 2.4 is collected, while 0 and 3 are not.
  if (list && useTime > 0 && useTime < LifeTimeGauge::RoomLimits().onePlayTime) {
    list->push_back(useTime);
  }
}

std::string OnlineLog::GetIntentionalDelayCheck() {
  std::optional<std::vector<float>>& list = AppState<OnlineLog>().useTimeList_;
  // The size test also keeps the average below from dividing by zero.
  if (!list || list->size() < kLeastUseTimes || TableMode::FriendOnlineMode()) return {};

  const float limit = OnlineGameParameter::Get().IntentionalDelayCheck;
  const double average = std::accumulate(list->begin(), list->end(), 0.0) / list->size();
  // A limit of 0 or less turns the check off. With a limit of 2, five turns of 2.5 seconds give a
  // report, and five of exactly 2 do not.
  if (limit <= 0 || average <= limit) return {};

  std::string report = fmt::format("average {:.2f}\ncount {}\n\n{:.2f}", average, list->size(),
                                   fmt::join(*list, ",\n"));
  // Emptied so that the same turns are not reported twice.
  list.emplace();
  return report;
}

std::string_view OnlineLog::NetworkReachabilityJp(NetworkReachability networkReachability) {
  switch (networkReachability) {
    case NetworkReachability::NotReachable:
      return "未接続";
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      return "モバイル通信";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
      return "Wi-Fi";
  }
  // Reached only by a value outside the cases above.
  return "不明";
}

}  // namespace diraraz
