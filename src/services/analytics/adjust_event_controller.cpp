/*
 * Turns running totals into event names, looks each name up in the token table and passes the
 * token to the attribution SDK. A finished game raises saved counts, and each count is matched
 * against a rising list of thresholds. A saved flag for each event name keeps a milestone from
 * going out twice.
 */
#include "services/analytics/adjust_event_controller.h"

#include <algorithm>
#include <string>

#include "base/log.h"
#include "base/numbers.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/store/prefs.h"

namespace diraraz::AdjustEventController {
namespace {

constexpr int kPlayCountValue[] = {1,   5,   10,  50,  80,  100, 150, 200, 250,
                                   300, 400, 500, 600, 700, 800, 900, 1000};
constexpr int kRecordCount[] = {1,   5,   10,  20,  30,  40,  50,  70,  100, 150,
                                200, 250, 300, 350, 500, 600, 700, 800, 900, 1000};

// This text is part of the saved data: with another prefix, milestones already sent would look
// unsent and go out again.
std::string SentKey(std::string_view eventName) {
  return fmt::format("AdjustEventSendSave{}", eventName);
}

int CountUp(const std::string& key) {
  const int count = SaturatingAdd(Prefs::GetInt(key, 0), 1);
  Prefs::SetInt(key, count);
  return count;
}

// Sends the highest milestone that the count has reached, unless it has been sent.
void SendMilestone(std::string_view series, std::span<const int> thresholds, int count) {
  // The thresholds must rise. For a play count of 7 the first greater one is 10, so beyond[-1] is
  // 5 and the name is play_online_5; a count of 0 reaches none.
  const auto beyond = std::upper_bound(thresholds.begin(), thresholds.end(), count);
  if (beyond != thresholds.begin()) SendEvent(fmt::format("{}_{}", series, beyond[-1]), true);
}

void SendPlayCount(int count, bool online) {
  SendMilestone(online ? "play_online" : "play_single", kPlayCountValue, count);
}

void SendOnlineRecord(int count, bool top) {
  SendMilestone(top ? "win_online" : "win2_online", kRecordCount, count);
}

}  // namespace

void SendEvent(std::string_view eventName, bool onceOnly) {
  if (onceOnly && GetSend(eventName)) return;
  const auto known = std::ranges::find(Tokens(), eventName, &EventToken::eventName);
  // Leaving before the flag is saved lets the event go out later, should its name gain a token.
  if (known == Tokens().end()) return;
  AttributionSdk::Get().TrackEvent(known->token);
  Prefs::SetInt(SentKey(eventName), 1);
  LogInfo("EventSend eventName = {}", eventName);
}

bool GetSend(std::string_view eventName) { return Prefs::GetInt(SentKey(eventName), 0) == 1; }

void PlayCountUp(int rank, bool online) {
  const char* mode = online ? "online" : "single";
  SendPlayCount(CountUp(fmt::format("AdjustEventPlayCountSave_{}", mode)), online);
  if (!online) return;
  // A first place counts for both places and a second only for the latter, so win2_online counts
  // finishes in the top two.
  for (const int place : {1, 2}) {
    if (rank > place) continue;
    SendOnlineRecord(CountUp(fmt::format("AdjustEventRecordCountSave_{}_{}", place, mode)),
                     place == 1);
  }
}

void SendGrade(int grade) { SendEvent(fmt::format("rank_{}", grade), true); }

}  // namespace diraraz::AdjustEventController
