/*
 * Checks what a change of the table's mode does to the saved game ids, the rule flag and the
 * player id. SetMode is the single entry point, and its effect depends on values saved earlier, so
 * the order of the steps in each test matters.
 */
#include "session/table_mode.h"

#include <gmock/gmock.h>

#include "foundation/rules/rule_setting_manager.h"
#include "foundation/save/save_data.h"
#include "support/frame_test.h"

namespace diraraz {
namespace {

using TableModeTest = FrameTest;

TEST_F(TableModeTest, OnlyANewGameGetsANewId) {
  // This index makes the next CPU game count as one with the online rule; index 0 does not.
  RuleSettingManager::SetRuleIndexKey(kCustamRuleMax);
  TableMode::SetMode(GameMode::CPU);
  const std::string first = SaveData::CPUGameID.Get();
  EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_TRUE(SaveData::CpuGameOnlineRule.Get());

  RuleSettingManager::SetRuleIndexKey(0);
  // Saved data of a suspended game means that entering CPU mode resumes it. The id and the rule
  // flag then stay, although the rule index has changed to 0. The other two modes leave the CPU id
  // alone, and Limit gets an id of its own.
  SaveData::ReproductionLocalData.Set("a suspended game");
  TableMode::SetMode(GameMode::CPU);
  TableMode::SetMode(GameMode::OnlineMatchingWait);
  TableMode::SetMode(GameMode::Limit);
  EXPECT_EQ(SaveData::CPUGameID.Get(), first);
  EXPECT_TRUE(SaveData::CpuGameOnlineRule.Get());
  EXPECT_NE(SaveData::LimitGameID.Get(), "");

  SaveData::ReproductionLocalData.Set("");
  TableMode::SetMode(GameMode::CPU);
  EXPECT_NE(SaveData::CPUGameID.Get(), first);
  EXPECT_FALSE(SaveData::CpuGameOnlineRule.Get());
}

TEST_F(TableModeTest, OnlyAnOnlineGameKeepsThePlayerId) {
  TableMode::SetPlayerId(2);
  TableMode::SetMode(GameMode::Online);
  EXPECT_EQ(TableMode::PlayerId(), 2);
  EXPECT_FALSE(TableMode::CPUMode());

  // Leaving online play puts the player back at seat 0. A tutorial counts as a CPU game but not as
  // a single one.
  TableMode::SetMode(GameMode::Tutorial);
  EXPECT_EQ(TableMode::PlayerId(), 0);
  EXPECT_TRUE(TableMode::CPUMode());
  EXPECT_FALSE(TableMode::SingleMode());
}

}  // namespace
}  // namespace diraraz
