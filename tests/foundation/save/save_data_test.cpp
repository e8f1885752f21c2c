/*
 * Checks that saved values read back as they were set, and that damaged ones give a default or
 * lose only their bad part. Many tests write raw text to the preferences under a key and read it
 * through SaveData, or the other way round, so the keys and text forms here are those of existing
 * saves. Friend games are kept as one text with nested separators. Online rule sets are read once
 * and then held in the app's state, which must be reset before another text is looked at.
 */
#include "foundation/save/save_data.h"

#include <gmock/gmock.h>

#include "base/log.h"
#include "base/string_format.h"
#include "engine/rule_set.h"
#include "platform/scene/app_state.h"
#include "platform/scene/clock.h"
#include "platform/store/prefs.h"
#include "support/frame_test.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using SaveDataTest = FrameTest;
using Player = FriendGame::Player;

TEST_F(SaveDataTest, DamagedValuesReadAsTheirDefaults) {
  SaveData::UserName.Set("さくら");
  // A switch holds 0 or 1, so 2 counts as damaged and reads as false.
  Prefs::SetInt("TutorialGuidanceSave", 2);
  Prefs::SetString("MissionRewardLineSaveKey", "three");
  EXPECT_FALSE(SaveData::TutorialGuidance.Get());
  EXPECT_EQ(SaveData::MissionRewardLineSave.Get(), -1);
  // A decimal comma, a negative, zero, a non-number and a value too large for a float all fail as
  // a speed, and none of them is a date either.
  for (const char* text : {"", "1,5", "-2", "0", "nan", "9999999999999999999999e99"}) {
    Prefs::SetString("SingleGameSpeedSaveKey", text);
    Prefs::SetString("NotificationLastLoginDateSave", text);
    EXPECT_EQ(SaveData::SingleGameSpeed.Get(), 1) << text;
    EXPECT_EQ(SaveData::NotificationLastLoginDate.Get(), DateTime::Min()) << text;
  }
  EXPECT_EQ(SaveData::UserName.Get(), "さくら");
}

TEST_F(SaveDataTest, ValuesKeptAsTextsReadBack) {
  SaveData::SingleGameSpeed.Set(1.5f);
  EXPECT_EQ(Prefs::GetString("SingleGameSpeedSaveKey"), "1.5");
  EXPECT_EQ(SaveData::SingleGameSpeed.Get(), 1.5f);

  SaveData::NotificationLastLoginDate.Set(DateTime(2024, 2, 29));
  EXPECT_EQ(SaveData::NotificationLastLoginDate.Get(), DateTime(2024, 2, 29));

  SaveData::FriendPasswordSave.Set("ひみつ");
  EXPECT_EQ(SaveData::FriendPasswordSave.Get(), "ひみつ");
  // The password is not stored in the form in which it was typed.
  EXPECT_NE(Prefs::GetString("FriendPasswordSaveKey"), "ひみつ");

  const std::string id = SaveData::UniqueId();
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
  // The id is made on the first call and kept, so asking again gives the same one.
  EXPECT_EQ(SaveData::UniqueId(), id);
}

TEST_F(SaveDataTest, ANameWithASeparatorStaysOneName) {
  // The dollar sign must not split the first name in two, which would make three entries and let a
  // search for "a" succeed.
  SaveData::LastOnlinePlayerName.Set({"a$b", "c"});
  EXPECT_EQ(SaveData::LastOnlinePlayerName.Get().size(), 2u);
  EXPECT_TRUE(SaveData::LastOnlinePlayerName.Contains("a$b"));
  EXPECT_FALSE(SaveData::LastOnlinePlayerName.Contains("a"));

  SaveData::AddFriendRecord(0, {{"xↇdↈ0ↈyↂ99", 1}, {"z", 2}});
  ASSERT_EQ(SaveData::GetFriendRecord().size(), 1u);
  // In a friend record each separator within a name is replaced by a filler sign, so the 99 stays
  // part of the name and is not taken for points.
  EXPECT_THAT(SaveData::GetFriendRecord()[0].players,
              ElementsAre(Player{"x〓d〓0〓y〓99", 1}, Player{"z", 2}));
}

TEST_F(SaveDataTest, KeepsTheTenNewestFriendGames) {
  Time::SetNow(DateTime(2024, 1, 2, 3, 4, 30));
  SaveData::AddFriendRecord(1, {{"Alpha", 10}, {"Beta", -5}});
  // The seconds are dropped. After the date come the player's own index and then a name and points
  // for each player.
  EXPECT_EQ(SaveData::FriendRecord(), "2024/01/02 03:04ↈ1ↈAlphaↂ10ↈBetaↂ-5");
  EXPECT_TRUE(SaveData::FriendRecordTabFlag.Get());

  // With the game above these make eleven. The newest stands first, so the game with 10 points
  // leads and the very first one has dropped out.
  for (int points = 1; points <= 10; ++points) SaveData::AddFriendRecord(0, {{"Alpha", points}});
  const std::vector<FriendGame> games = SaveData::GetFriendRecord();
  ASSERT_EQ(games.size(), 10u);
  EXPECT_EQ(games.front().players[0].points, 10);
  EXPECT_EQ(games.back().players[0].points, 1);

  SaveData::ResetFriendRecord("");
  EXPECT_FALSE(SaveData::FriendRecordFooterFlag.Get());
}

TEST_F(SaveDataTest, ReadsWhatItCanOfDamagedFriendGames) {
  // Of the four pieces the empty one, the one without players and the one whose index is not a
  // number are skipped. In the last, "nobody" and "C" have no points and are left out, while the
  // unreadable points of "A" count as 0.
  SaveData::ResetFriendRecord("ↇshortↈ1ↇbadↈxↈAↂ1ↇgoodↈ2ↈnobodyↈAↂ?ↂBↂ7ↂC");
  const std::vector<FriendGame> games = SaveData::GetFriendRecord();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].date, "good");
  EXPECT_EQ(games[0].myIndex, 2);
  EXPECT_THAT(games[0].players, ElementsAre(Player{"A", 0}, Player{"B", 7}));
}

TEST_F(SaveDataTest, TheLastBuiltInOnlineRulesHoldAllAdditions) {
  std::vector<int> values;
  // Only the values are compared, in their order, so a rule that moves within the list fails here
  // as well.
  for (const Rule& rule : SaveData::GetOnlineRule(2).rules) values.push_back(rule.value);
  EXPECT_EQ(values,
            (std::vector{3, 4, 1, 1, 1, 1, 2, 1, 0, 0, 0, 0, 1, 3, 0, 1, 0, 1, 1, 0, 0, 0, 0,
                         1, 0, 1, 2, 2, 1, 1, 0, 1, 1, 0, 0, 0, 2, 2, 0, 0, 1, 1, 1, 0, 0, 0,
                         1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0}));
  EXPECT_TRUE(SaveData::GetOnlineRule(0).IsOff(RuleType::Fall));
}

TEST_F(SaveDataTest, AnOnlineRuleSetIsReadOnceARun) {
  RuleSet sent = RuleSet::CreateDefaultRuleSet();
  sent.rules.pop_back();  // The entry for `Max` may be missing.
  SaveData::SetOnlineRule(RoomType::d, 1, StringFormat::Serialize(sent));
  EXPECT_EQ(SaveData::GetOnlineRule(1), sent);

  SaveData::SetOnlineRule(RoomType::d, 1, "changed");
  // The set was read above and is held for the rest of the run, so the new text has no effect, not
  // even as a bad one.
  EXPECT_EQ(SaveData::GetOnlineRule(1), sent);
}

TEST_F(SaveDataTest, AnUnusableOnlineRuleSetGivesTheBuiltInOne) {
  const RuleSet builtIn = SaveData::GetOnlineRule(1);
  RuleSet tooShort = builtIn;
  tooShort.rules.resize(66);
  std::string withNilEntry = ToBytes(builtIn);
  // Puts a nil in place of one whole entry. The offset and length fit the present byte layout and
  // have to follow if that changes.
  withNilEntry.replace(4, 3, "\xc0");

  for (const std::string& text :
       {std::string("not Base64!"), StringFormat::BytesToString("\xc0"),
        StringFormat::BytesToString("\x91\xc0"), StringFormat::Serialize(tooShort),
        StringFormat::BytesToString(withNilEntry)}) {
    // Without this the set read in the first round would answer for the later texts, and no error
    // would be logged for them.
    ResetAppState();
    int errors = 0;
    const LogListener listener([&](LogLevel level, auto) { errors += level == LogLevel::Error; });
    SaveData::SetOnlineRule(RoomType::d, 1, text);
    EXPECT_EQ(SaveData::GetOnlineRule(1), builtIn) << text;
    // Each bad text is reported once, however far its reading got.
    EXPECT_EQ(errors, 1) << text;
  }
}

}  // namespace
}  // namespace diraraz
