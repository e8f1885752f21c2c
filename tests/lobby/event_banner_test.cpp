/*
 * Checks when OnlinePopText replaces the band's text with the next reward of an event and when it
 * hands that text back unchanged.
 */
#include "lobby/title/event_banner.h"

#include <gtest/gtest.h>

namespace diraraz {
namespace {

// An event of three days, with rewards at 3 and 5 games.
EventInfo Event(int hoursSinceStart, int count) {
  constexpr auto kTicket = EventReward::Item::DailyTicket;
  EventInfo event;
  event.start_datetime = "2026/03/07 04:00";
  event.end_datetime = "2026-03-10T04:00:00";
  event.restTime = TimeSpan::FromHours(72 - hoursSinceStart);
  event.count = count;
  // Listed out of order on purpose of the lookup: 3 must be found before 5. The entry at 4 ends in
  // 0 and is passed over, so 3 games played lead to 5.
  event.eventRewards = {{1, 5, kTicket, 1}, {2, 3, kTicket, 1}, {3, 4, kTicket, 0}};
  return event;
}

TEST(OnlinePopText, NamesTheNextRewardOnTheEventsFirstDay) {
  EXPECT_EQ(OnlinePopText("", Event(5, 0)), "3月7日は3戦でもう一回！");
  EXPECT_EQ(OnlinePopText("", Event(24, 3)), "3月7日は5戦でもう一回！");
  // With 7 games every reward is behind, and the last one, at 5, is still named.
  EXPECT_EQ(OnlinePopText("メンテナンス予定", Event(5, 7)), "3月7日は5戦でもう一回！");
}

TEST(OnlinePopText, OtherwiseKeepsTheBandText) {
  EventInfo undated = Event(5, 0);
  undated.end_datetime = "未定";
  EventInfo unpaid = Event(5, 0);
  unpaid.eventRewards.clear();

  // Still the first day, yet this band text stays, unlike the maintenance notice in the test
  // above.
  EXPECT_EQ(OnlinePopText("15時からﾒﾝﾃﾅﾝｽ", Event(5, 0)), "15時からﾒﾝﾃﾅﾝｽ");
  EXPECT_EQ(OnlinePopText("開催中", Event(30, 0)), "開催中");
  EXPECT_EQ(OnlinePopText("開催中", undated), "開催中");
  EXPECT_EQ(OnlinePopText("開催中", unpaid), "開催中");
  EXPECT_EQ(OnlinePopText("開催中", std::nullopt), "開催中");
}

}  // namespace
}  // namespace diraraz
