/*
 * Feeds hand-built OnlineJson and EventInfo values to the functions that decide the home screen's
 * badges and texts, and checks how outside text is cut to a length. The badge tests change the
 * same value step by step, so a result depends on the fields set before it.
 */
#include "lobby/badges/home_badges.h"

#include <gmock/gmock.h>

#include "lobby/outside_text.h"
#include "support/frame_test.h"

namespace diraraz::HomeBadges {
namespace {

using testing::Field;
using testing::Optional;

OnlineJson WithGrade(int grade) {
  OnlineJson json;
  json.infoList.resize(4);
  json.infoList[3].emplace().grade = grade;
  return json;
}

EventReward Coins(int needCount, int volume) {
  return {.need_count = needCount, .item_id = EventReward::Item::DailyTicket, .volume = volume};
}

TEST(HomeBadges, TheCampaignShowsForItsGradesAboveAPlainRate) {
  OnlineJson json = WithGrade(2);
  json.playDayBonus = {.min_grade = 1, .max_grade = 3, .bonus = 100, .day_need = 5, .day_count = 3};
  EXPECT_EQ(Campaign(json), std::nullopt);
  // The bonus is in percent: 100 is the plain rate and hides the badge, 150 reads １.５倍 once 5 of 5
  // days are played. Until then the text is the progress, 3/5.
  json.playDayBonus->bonus = 150;
  const auto notYet = Campaign(json);
  ASSERT_TRUE(notYet);
  EXPECT_FALSE(notYet->reached);
  EXPECT_EQ(notYet->text, "3/5<size=13>日</size>");
  json.playDayBonus->day_count = 5;
  EXPECT_THAT(Campaign(json), Optional(Field(&CampaignBadge::text, "１.５<size=13>倍</size>")));
  EXPECT_EQ(Campaign(WithGrade(4)), std::nullopt);
}

TEST(HomeBadges, TheEventNamesItsNextRewardOfFreeCoins) {
  EventInfo event{.open = true, .count = 5};
  event.eventRewards = {Coins(10, 2), Coins(5, 1), {.need_count = 7, .volume = 9}};
  // At a count of 5 the reward for 5 is already behind, and the one for 7 is no DailyTicket, so 10
  // is next.
  EXPECT_THAT(NextEventReward(event), Optional(Field(&EventReward::need_count, 10)));
  event.count = 10;
  EXPECT_EQ(NextEventReward(event), std::nullopt);
  event.getRewards = {{.need_count = 1, .volume = 5}};
  EXPECT_EQ(GrantedEventCoins(event), 0);
  event.getRewards.push_back(Coins(5, 1));
  event.getRewards.push_back(Coins(10, 2));
  EXPECT_EQ(GrantedEventCoins(event), 3);
}

TEST(HomeBadges, TheVideoBadgeWatchesUntilTheDaysVideosAreSpent) {
  OnlineJson json;
  EXPECT_EQ(Video(json), VideoBadge::Hidden);
  json.onlineVideoList = {{.max_count = 5, .volume = 10}};
  json.onlineVideoDailyMax = 2;
  EXPECT_EQ(Video(json), VideoBadge::Watch);
  json.online_video_daily_count = 2;
  EXPECT_EQ(Video(json), VideoBadge::Countdown);
  // Both limits are reached now and the total wins: 5 of 5 hides the badge, where 2 of 2 for the
  // day alone shows the countdown.
  json.online_video_count = 5;
  EXPECT_EQ(Video(json), VideoBadge::Hidden);
}

TEST(HomeBadges, TheQuestionNamesTheRoomAndTheDailyGrant) {
  EXPECT_EQ(FreeCoinUseText1("上旬ランクマッチ"),
            "フリーコインを１枚使用して\n上旬ランクマッチに参加します");
  EXPECT_EQ(FreeCoinUseText2(12), "※毎日00：00に１２枚付与されます");
}

TEST(OutsideText, ALongTextIsCutWithAnEllipsisAndNoCharacterSplit) {
  EXPECT_EQ(BoundedText("ゆうき", kNameLimit), "ゆうき");
  // The ellipsis counts towards the limit: eleven characters become nine and the ellipsis.
  EXPECT_EQ(BoundedText("あいうえおかきくけこさ", kNameLimit), "あいうえおかきくけ…");
  // An emoji counts as two: two of them and the ellipsis would make 5, over the limit of 4, so one
  // stays.
  EXPECT_EQ(BoundedText("😀😀😀😀😀😀", 4), "😀…");
  const std::string huge(2 << 20, 'x');
  EXPECT_EQ(BoundedText(huge, kRoomNameLimit).size(), kRoomNameLimit - 1 + std::string("…").size());
}

}  // namespace
}  // namespace diraraz::HomeBadges
