/*
 * Turns the lobby record into what the home panels display, without keeping state of its own. The
 * campaign and event functions return nothing when there is nothing to display, and the video
 * function picks one of three states. Both event functions count only active rewards, but read
 * different lists.
 */
#include "lobby/badges/home_badges.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "base/outside_text.h"
#include "base/zenkaku_convert.h"

namespace diraraz::HomeBadges {
namespace {

constexpr int kNoBonus = 100;

// Sorts a filtered copy, leaving the record untouched; rewards with equal needs keep their order.
std::vector<EventReward> ActiveByNeed(const std::vector<EventReward>& rewards) {
  std::vector<EventReward> active;
  std::ranges::copy_if(rewards, std::back_inserter(active), &EventReward::IsActive);
  std::ranges::stable_sort(active, {}, &EventReward::need_count);
  return active;
}

}  // namespace

std::optional<CampaignBadge> Campaign(const OnlineJson& json) {
  if (!json.playDayBonus || json.playDayBonus->bonus <= kNoBonus) return std::nullopt;
  const OnlineJson::PlayDayBonus& bonus = *json.playDayBonus;
  // Both grade bounds are inclusive, and they are tested before the days, so an excluded grade
  // sees no progress either.
  const int grade = json.Get(RoomType::d).grade;
  if (grade < bonus.min_grade || grade > bonus.max_grade) return std::nullopt;
  if (bonus.day_count >= bonus.day_need) {
    return CampaignBadge{
        true, OnlineJson::PlayDayBonus::GetBonusRateString(bonus.bonus) + "<size=13>倍</size>"};
  }
  return CampaignBadge{false,
                       fmt::format("{}/{}<size=13>日</size>", bonus.day_count, bonus.day_need)};
}

std::optional<EventReward> NextEventReward(const EventInfo& event) {
  for (const EventReward& reward : ActiveByNeed(event.eventRewards)) {
    // Strictly greater, so a reward just reached is passed over: with needs 10, 20 and 30 and a
    // count of 10, the answer is 20.
    if (reward.need_count > event.count) return reward;
  }
  return std::nullopt;
}

int GrantedEventCoins(const EventInfo& event) {
  int sum = 0;
  for (const EventReward& reward : event.getRewards) {
    if (reward.IsActive()) sum += reward.volume;
  }
  return sum;
}

VideoBadge Video(const OnlineJson& json) {
  if (!json.OnlineVideoActive()) return VideoBadge::Hidden;
  // Reaching the daily maximum already switches to the countdown.
  return json.online_video_daily_count < json.onlineVideoDailyMax ? VideoBadge::Watch
                                                                  : VideoBadge::Countdown;
}

std::string FreeCoinUseText1(std::string_view roomName) {
  return fmt::format("フリーコインを１枚使用して\n{}に参加します",
                     ShownText(roomName, kRoomNameLimit));
}

std::string FreeCoinUseText2(int dailyTicketMax) {
  return fmt::format("※毎日00：00に{}枚付与されます",
                     ZenkakuConvert::Convert(fmt::format("{}", dailyTicketMax)));
}

}  // namespace diraraz::HomeBadges
