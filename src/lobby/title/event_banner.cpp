#include "lobby/title/event_banner.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "base/date_time.h"

namespace diraraz {
namespace {

// In half-width katakana, as the operator writes it for the narrow bubble.
constexpr std::string_view kMaintenanceWord = "ﾒﾝﾃﾅﾝｽ";
constexpr double kBannerDays = 1;

// The games needed for the next reward, or for the last one when all have been reached.
std::optional<int> NextNeedCount(const EventInfo& event) {
  std::vector<int> steps;
  for (const EventReward& reward : event.eventRewards) {
    if (reward.IsActive()) steps.push_back(reward.need_count);
  }
  if (steps.empty()) return std::nullopt;

  std::ranges::sort(steps);
  const auto next = std::ranges::upper_bound(steps, event.count);
  return next == steps.end() ? steps.back() : *next;
}

std::optional<std::string> EventBanner(const EventInfo& event) {
  const auto start = DateTime::Parse(event.start_datetime);
  const auto end = DateTime::Parse(event.end_datetime);
  const auto needCount = NextNeedCount(event);
  if (!start || !end || !needCount) return std::nullopt;

  const TimeSpan elapsed = (*end - *start) - event.restTime;
  if (elapsed.TotalDays() > kBannerDays) return std::nullopt;
  return fmt::format("{0}月{1}日は{2}戦でもう一回！", start->Month(), start->Day(), *needCount);
}

}  // namespace

std::string OnlinePopText(std::string bandText, const std::optional<EventInfo>& event) {
  if (!event || bandText.find(kMaintenanceWord) != std::string::npos) return bandText;
  return EventBanner(*event).value_or(std::move(bandText));
}

}  // namespace diraraz
