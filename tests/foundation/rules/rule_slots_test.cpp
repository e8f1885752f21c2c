/*
 * Checks the rule catalogue and the storage of rules in slots, mostly without a screen. A value
 * can come from one of the player's slots, the score attack's slot, the running game or a friend
 * room, and the last two must neither overwrite the slots nor get into a backup. In the calls with
 * two flags, the first asks for the running game and the second for the score attack. Bad values,
 * stored or restored, give way to defaults while good ones beside them survive.
 */
#include <map>

#include <gmock/gmock.h>

#include "base/string_format.h"
#include "base/text.h"
#include "foundation/rules/rule_catalogue.h"
#include "foundation/rules/rule_setting_manager.h"
#include "lobby/friend/friend_setting_manager.h"
#include "platform/scene/scenes.h"
#include "platform/store/prefs.h"
#include "support/frame_test.h"

namespace diraraz {
namespace {

using namespace RuleSettingManager;
using enum RuleType;
using RuleSlotsTest = FrameTest;

RuleSet WithRounds(int rounds) {
  RuleSet rules = RuleSet::CreateDefaultRuleSet();
  rules.Set(RoundMax, rounds);
  return rules;
}

TEST(RuleCatalogue, OffersEveryEditableRuleOnceWithItsDefault) {
  std::map<RuleType, int> occurrences;
  std::size_t options = 0;
  for (const RulePack& pack : RulePackList()) {
    // Compares addresses: the lookup has to return this very entry and not one like it.
    EXPECT_EQ(&GetRulePack(pack.ruleCategory), &pack);
    for (const RuleData& rule : pack.ruleDataArray) {
      const bool isMaster = pack.hasMaster && &rule == &pack.ruleDataArray.front();
      EXPECT_EQ(rule.name == kBatchOnOff, isMaster) << rule.name;
      EXPECT_EQ(rule.help.empty(), isMaster) << rule.name;
      EXPECT_TRUE(rule.FindOption(RuleSet::GetDefault(rule.ruleType))) << rule.name;
      // A rule listed a second time would count 2 here.
      EXPECT_EQ(++occurrences[rule.ruleType], 1) << rule.name;
      options += rule.dataArray.size();
    }
  }
  // These totals catch a rule or an option lost from the catalogue, so they have to change along
  // with it.
  EXPECT_EQ(occurrences.size(), 62u);
  EXPECT_EQ(options, 143u);
}

TEST_F(RuleSlotsTest, ACategoryIsInUseByItsMasterAndItsRequiredValues) {
  const auto inUse = [](RuleCategory category) {
    return GetRulePack(category).IsInUse(0, false, false);
  };
  EXPECT_TRUE(inUse(RuleCategory::_革命));
  EXPECT_TRUE(inUse(RuleCategory::_ＣＰＵレベル));
  EXPECT_FALSE(inUse(RuleCategory::_スキップ));

  SetRuleKey(RevolutionMaster, 0, 0);
  SetRuleKey(SkipThirteen, 0, 1);
  // The master alone takes one category out of use, and the value of a single rule brings the
  // other into use.
  EXPECT_FALSE(inUse(RuleCategory::_革命));
  EXPECT_TRUE(inUse(RuleCategory::_スキップ));
}

TEST_F(RuleSlotsTest, OnlySlotsAreWrittenAndEachUnderItsOwnKey) {
  // Index 3 is past the player's slots and the next call aims at the running game, so neither
  // writes anything. The third goes to the score attack's single slot, stored as 0 although the
  // index is 1.
  SetRuleKey(RoundMax, 3, -1);
  SetRuleKey(RoundMax, 0, -1, true, false);
  SetRuleKey(RoundMax, 1, -1, false, true);
  SetRuleKey(RoundMax, 2, 5);
  for (const char* key : {"Rule0_0", "Rule0_1", "Rule0_3"}) EXPECT_FALSE(Prefs::HasKey(key)) << key;
  EXPECT_EQ(Prefs::GetInt("LimitRule0_0"), -1);
  EXPECT_EQ(Prefs::GetInt("Rule0_2"), 5);

  SetRuleIndexKey(2);
  EXPECT_EQ(GetRuleSet(false), WithRounds(5));
  EXPECT_EQ(GetRuleSet(true), WithRounds(-1));
  // Indexes beyond the writable slots can still be read, and they hold rule sets that differ from
  // one another.
  EXPECT_EQ(GetRuleKey(Fall, 4), 1);
  EXPECT_EQ(GetRuleKey(Fall, 6), 0);
}

TEST_F(RuleSlotsTest, TheRunningGameAnswersWhileItsTableLives) {
  Owner table;
  SetGameRules(table, WithRounds(5));
  EXPECT_EQ(GetRuleKey(RoundMax, 0, true, false), 5);
  EXPECT_EQ(GetRuleKey(RoundMax, 0), 3);
  // Ends what is bound to the table. The running game's rules go with it, and the same question
  // falls back to the slot's 3.
  table.DropBound();
  EXPECT_EQ(GetRuleKey(RoundMax, 0, true, false), 3);
}

TEST_F(RuleSlotsTest, AFriendRoomAnswersInItsLobbyButStaysOutOfBackups) {
  const std::string backups = GetInheritanceString() + GetInheritanceLimitString();
  FriendSettingManager::SetCustamRule(StringFormat::Serialize(WithRounds(5)));
  EXPECT_EQ(GetRuleKey(RoundMax, 0), 3);

  Scenes::Register("FriendHome", [] {});
  Scenes::Load("FriendHome");
  // The room's rules apply only once the lobby is the current scene, which takes a frame.
  RunFrame();
  EXPECT_EQ(GetRuleSet(false), WithRounds(5));
  EXPECT_EQ(GetInheritanceString() + GetInheritanceLimitString(), backups);
}

TEST_F(RuleSlotsTest, ABackupRestoresEverySlot) {
  SetRuleKey(BanNotThrow, 2, 1);
  SetRuleKey(RoundMax, 0, -1, false, true);
  const std::string slots = GetInheritanceString();
  const std::string limit = GetInheritanceLimitString();
  EXPECT_THAT(slots, testing::AllOf(testing::StartsWith("3ↇ4ↇ1ↇ"), testing::EndsWith("ↇ1ↂ")));
  // Each of the three slots ends with the separator, so splitting gives a fourth, empty piece.
  EXPECT_EQ(Split(slots, "ↂ").size(), 4u);
  EXPECT_EQ(Split(limit, "ↇ").size(), 67u);

  // With the store emptied, what is read afterwards can only come from the two texts.
  Prefs::DeleteAll();
  SetInheritanceString(slots);
  SetInheritanceLimitString(limit);
  EXPECT_EQ(GetRuleKey(BanNotThrow, 2), 1);
  EXPECT_EQ(GetRuleSet(true), WithRounds(-1));
}

TEST_F(RuleSlotsTest, ADamagedBackupRestoresWhatItCan) {
  // More pieces than there are rules, and most of them are not numbers. Of those that read 5 only
  // RoundMax allows it, so the outcome is the default set with five rounds.
  std::vector<std::string> pieces(70, "x");
  for (const RuleType type : {PlayerCount, JokerCount, BlindCard, CPULevel, RoundMax, Max}) {
    pieces[static_cast<int>(type)] = "5";
  }
  SetRuleKey(Fall, 1, 1);
  SetInheritanceString(Join(pieces, "ↇ"));
  EXPECT_EQ(GetRuleSet(false), WithRounds(5));
  EXPECT_FALSE(Prefs::HasKey("Rule1_0"));
  // The text holds a single slot, so slot 1 loses the 1 stored above and reads as its default.
  EXPECT_EQ(GetRuleKey(Fall, 1), 0);
}

TEST_F(RuleSlotsTest, StoredValuesOutOfRangeGiveWayToDefaults) {
  Prefs::SetInt("RuleIndex", -1);
  SetRuleKey(PlayerCount, 0, 9);
  SetRuleKey(Shuffle, 0, 0);
  SetRuleKey(RoundMax, 0, 5);
  // Only what is out of range is replaced: the page, PlayerCount and Shuffle go back to defaults,
  // and the valid 5 rounds stay.
  CheckRuleValue(0, false);
  EXPECT_EQ(GetRuleSet(false), WithRounds(5));
}

}  // namespace
}  // namespace diraraz
