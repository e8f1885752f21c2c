/*
 * Checks the online log: a text that grows entry by entry, a count of Wi-Fi losses, and a list of
 * turn times from which a report of deliberate delay is made. They are shared static state, and a
 * reset clears the text and the count and opens the collecting of times. The report also depends
 * on the tuning text, the room's turn limit and whether a friend rule is set, so the tests arrange
 * these first.
 */
#include "online/online_log.h"

#include <gmock/gmock.h>

#include "base/date_time.h"
#include "base/string_format.h"
#include "engine/rule_set.h"
#include "lobby/friend/friend_setting_manager.h"
#include "platform/scene/clock.h"
#include "session/online_game_parameter.h"
#include "session/table_mode.h"
#include "support/frame_test.h"
#include "table/seats/gauges/life_time_gauge.h"

namespace diraraz {
namespace {

class OnlineLogTest : public FrameTest {
 protected:
  // A fixed clock makes the stamps in the expected texts exact.
  OnlineLogTest() { Time::SetNow(DateTime(2026, 3, 4, 5, 6, 7)); }

  static void Collect(std::initializer_list<float> times) {
    for (const float time : times) OnlineLog::AddUseTime(time);
  }
};

TEST_F(OnlineLogTest, UndatedEntriesRunOnUntilADatedOneEndsTheLine) {
  OnlineLog::Add("x");
  OnlineLog::Add("T3", 0, false);
  OnlineLog::Add("T4", 0, false);
  OnlineLog::Add("y");
  // Spot 0 is left out of the text, while 2 is written as "spot2". With no dated entry after it,
  // the line stays open and ends in a space.
  OnlineLog::Add("z", 2, false);
  EXPECT_EQ(OnlineLog::GetLogText(),
            "x 2026/03/04 05:06:07\nT3 T4 y 2026/03/04 05:06:07\nz spot2 ");
}

TEST_F(OnlineLogTest, APostedLineIsWrittenInTheNextFrame) {
  OnlineLog::Post("late");
  EXPECT_EQ(OnlineLog::GetLogText(), "");
  // A frame of no length is enough to flush the posted line.
  RunFrame(0);
  EXPECT_EQ(OnlineLog::GetLogText(), "late 2026/03/04 05:06:07\n");
}

TEST_F(OnlineLogTest, AResetClearsTheTextAndTheCount) {
  OnlineLog::Add("x");
  OnlineLog::AddWifiDisconnectCount();
  OnlineLog::AddWifiDisconnectCount();
  EXPECT_EQ(OnlineLog::WifiDisconnectCount(), 2);
  OnlineLog::Reset();
  EXPECT_EQ(OnlineLog::GetLogText(), "");
  EXPECT_EQ(OnlineLog::WifiDisconnectCount(), 0);
}

TEST_F(OnlineLogTest, SlowTurnsWithinTheTurnTimeAreReportedOnce) {
  OnlineGameParameter::SetInfo("_____________2");
  LifeTimeGauge::RoomLimits().onePlayTime = 3;
  Collect({2.5f, 2.75f});
  OnlineLog::Reset();  // Nothing is collected before a match begins.
  // A time counts if it is above 0 and below the turn limit of 3, so 3, 0 and -1 drop out and four
  // remain.
  Collect({2.5f, 3, 0, -1, 2.75f, 2.6f, 2.9f});
  EXPECT_EQ(OnlineLog::GetIntentionalDelayCheck(), "");  // Four are too few.
  // The fifth time completes the report: 13.25 / 5 = 2.65.
  Collect({2.5f});
  EXPECT_EQ(OnlineLog::GetIntentionalDelayCheck(),
            "average 2.65\ncount 5\n\n2.50,\n2.75,\n2.60,\n2.90,\n2.50");
  // A delivered report is not given again.
  EXPECT_EQ(OnlineLog::GetIntentionalDelayCheck(), "");
}

TEST_F(OnlineLogTest, NoReportAtTheLimitOrWithoutOneOrInAFriendGame) {
  LifeTimeGauge::RoomLimits().onePlayTime = 3;
  OnlineLog::Reset();
  Collect({2, 2, 2, 2, 2});
  EXPECT_EQ(OnlineLog::GetIntentionalDelayCheck(), "");  // The check is off.
  OnlineGameParameter::SetInfo("_____________2");
  EXPECT_EQ(OnlineLog::GetIntentionalDelayCheck(), "");  // Not above it.

  // Raises the average to 12.99 / 6, about 2.17, which is above the limit of 2.
  Collect({2.99f});
  TableMode::SetMode(GameMode::Online);
  FriendSettingManager::SetCustamRule(StringFormat::Serialize(RuleSet::CreateDefaultRuleSet()));
  EXPECT_EQ(OnlineLog::GetIntentionalDelayCheck(), "");
  FriendSettingManager::ResetCustamRule();
  // The times outlived the empty answers before, so a refused report does not use them up.
  EXPECT_THAT(OnlineLog::GetIntentionalDelayCheck(), testing::EndsWith("2.00,\n2.99"));
}

TEST_F(OnlineLogTest, ReachabilityHasAJapaneseName) {
  EXPECT_EQ(OnlineLog::NetworkReachabilityJp(NetworkReachability::NotReachable), "未接続");
  EXPECT_EQ(OnlineLog::NetworkReachabilityJp(NetworkReachability::ReachableViaLocalAreaNetwork),
            "Wi-Fi");
  // A value outside the enum gets a name of its own instead of failing.
  EXPECT_EQ(OnlineLog::NetworkReachabilityJp(static_cast<NetworkReachability>(5)), "不明");
}

}  // namespace
}  // namespace diraraz
