/*
 * Checks the mission and stamp counters, which live in the preferences and travel between
 * installations as one text. Updates add to a counter, while a restore overwrites only the
 * positions its text gives. A mission moves from counting to clear to shown, and the card in
 * progress follows from those states together with the saved number of reward lines.
 */
#include <gmock/gmock.h>

#include "base/string_format.h"
#include "economy/missions/mission_bingo_manager.h"
#include "foundation/save/mission_bingo_record.h"
#include "foundation/save/save_data.h"
#include "lobby/friend/friend_setting_manager.h"
#include "platform/store/prefs.h"
#include "session/stamps/stamp_record.h"
#include "session/table_mode.h"
#include "support/frame_test.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum MissionBingoRecordType;
using Missions = MissionBingoRecord;

using MissionRecordTest = FrameTest;

TEST_F(MissionRecordTest, ACounterStopsAtItsNeedAndStaysShown) {
  Missions::UpdateKey(Use200Coins, 150);
  EXPECT_FALSE(Missions::IsClear(Use200Coins));
  // The counter already holds 150, so a plain addition would overflow; the result has to be
  // limited to the need of 200.
  Missions::UpdateKey(Use200Coins, INT32_MAX);
  EXPECT_EQ(Prefs::GetInt("MissionBingoRecordKey9"), 200);

  Missions::SetKey(Use200Coins, Missions::kShowBingoCard);
  Missions::UpdateKey(Use200Coins, 5);
  // Shown is stored as -1 in place of the count. Further updates leave it alone, and GetKeyNum
  // reports the full need for it.
  EXPECT_EQ(Missions::GetKey(Use200Coins), -1);
  EXPECT_EQ(Missions::GetKeyNum(Use200Coins), 200);
}

TEST_F(MissionRecordTest, OnlyAnAdvanceThatEndsClearCompletesTheCards) {
  // Positions 0 to 3 are the beginner card and 4 to 12 the bingo card, each ending in its
  // completion mission. Restoring completes nothing by itself: position 3 stays 0 although the
  // three before it are done.
  Missions::SetInheritanceString("1ↇ-1ↇ1ↇ0ↇ3ↇ1ↇ9ↇ1ↇ1ↇ200ↇ1ↇ-1ↇ0");
  Missions::UpdateKey(PlaySingle3Times, 1);
  EXPECT_EQ(Missions::GetInheritanceString(), "1ↇ-1ↇ1ↇ0ↇ3ↇ2ↇ9ↇ1ↇ1ↇ200ↇ1ↇ-1ↇ0");
  // This mission is already clear at 1 and cannot rise, yet updating it still triggers the check
  // that sets position 3.
  Missions::UpdateKey(CheckYourRecord, 1);
  EXPECT_EQ(Missions::GetInheritanceString(), "1ↇ-1ↇ1ↇ1ↇ3ↇ2ↇ9ↇ1ↇ1ↇ200ↇ1ↇ-1ↇ0");
  Missions::UpdateKey(PlaySingle3Times, 1);
  EXPECT_EQ(Missions::GetInheritanceString(), "1ↇ-1ↇ1ↇ1ↇ3ↇ3ↇ9ↇ1ↇ1ↇ200ↇ1ↇ-1ↇ1");
}

TEST_F(MissionRecordTest, BingoClearsWaitUntilTheBeginnerCardHasBeenShown) {
  Missions::SetInheritanceString("-1ↇ1ↇ1ↇ1ↇ0ↇ3");
  EXPECT_THAT(Missions::SetKeyShowBingoCard(),
              ElementsAre(PlaySingleOnce, PlayOnlineOnce, Complete3Missions));
  // PlaySingle3Times was clear before the first call too, but is handed out only now that
  // Complete3Missions is shown.
  EXPECT_THAT(Missions::SetKeyShowBingoCard(), ElementsAre(PlaySingle3Times));
  EXPECT_THAT(Missions::GetNotShowBingoCardList(), IsEmpty());
}

TEST_F(MissionRecordTest, ACardIsInProgressUntilItsLastRewardIsReceived) {
  using enum MissionBingoManager::Progress;
  const auto progressAt = [](int lines) {
    SaveData::MissionRewardLineSave.Set(lines);
    return MissionBingoManager::CardProgress();
  };
  Missions::SetInheritanceString("-1ↇ-1ↇ-1ↇ1");
  EXPECT_EQ(progressAt(0), BeginnerCard);
  Missions::SetKeyShowBingoCard();
  EXPECT_EQ(progressAt(-1), BeginnerCard);
  EXPECT_EQ(progressAt(0), BingoCard);
  EXPECT_EQ(progressAt(8), BingoCard);
  // Empty fields leave the beginner card as it was, and the nine bingo missions become shown. Done
  // needs both that and all eight lines: 8 lines alone gave BingoCard above.
  Missions::SetInheritanceString("ↇↇↇↇ-1ↇ-1ↇ-1ↇ-1ↇ-1ↇ-1ↇ-1ↇ-1ↇ-1");
  EXPECT_EQ(progressAt(7), BingoCard);
  EXPECT_EQ(progressAt(8), Done);
}

TEST_F(MissionRecordTest, ARestoreKeepsWhatItsTextDoesNotGive) {
  Missions::SetInheritanceString("0ↇ1ↇ0ↇ0ↇ2");
  Missions::SetInheritanceString("1ↇxↇ3");
  Missions::SetInheritanceString("");
  // The unreadable x keeps the earlier 1, the positions after the short text's end keep 0 and 2,
  // and the empty text changes nothing.
  EXPECT_EQ(Missions::GetInheritanceString(), "1ↇ1ↇ3ↇ0ↇ2ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0");
}

using StampRecordTest = FrameTest;

TEST_F(StampRecordTest, CountsUnderBothVersions) {
  StampRecord::SetKey(0, StampRecordType::LoginCount, 9);
  StampRecord::UpdateAllVerKey(StampRecordType::LoginCount, 3);
  EXPECT_EQ(Prefs::GetInt("StampRecordKey6"), 12);
  EXPECT_EQ(Prefs::GetInt("StampRecordKey6_1"), 3);
  // Version 0 has 9 + 3 = 12 and version 1 only the 3. ↇ separates counters and ↂ separates
  // versions.
  EXPECT_EQ(StampRecord::GetInheritanceString(), "0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ12ↇ0ↇ0ↂ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ3ↇ0ↇ0");
  EXPECT_EQ(StampRecord::GetVer(33), 0);
  EXPECT_EQ(StampRecord::GetVer(34), 1);
}

TEST_F(StampRecordTest, NothingCountsDuringAFriendGame) {
  // The custom rule alone does not stop the counting, so the first update still adds 1. Only with
  // online mode as well is the 10 ignored.
  FriendSettingManager::SetCustamRule(StringFormat::Serialize(RuleSet::CreateDefaultRuleSet()));
  StampRecord::UpdateAllVerKey(StampRecordType::MovieWatchCount, 1);
  TableMode::SetMode(GameMode::Online);
  StampRecord::UpdateAllVerKey(StampRecordType::MovieWatchCount, 10);
  EXPECT_EQ(StampRecord::GetKey(1, StampRecordType::MovieWatchCount), 1);
}

TEST_F(StampRecordTest, ARestoreKeepsWhatItsTextDoesNotGive) {
  StampRecord::UpdateAllVerKey(StampRecordType::RoomQPlayCount, 2);
  StampRecord::SetInheritanceString("5ↇxↇ 7");
  // An empty first block leaves version 0 untouched. In the second, eight separators put the 8 in
  // the ninth and last position; the 9 after it and the third block have no counter and are
  // ignored.
  StampRecord::SetInheritanceString("ↂ-4ↇↇↇↇↇↇↇↇ8ↇ9ↂ1");
  StampRecord::SetInheritanceString("");
  EXPECT_EQ(StampRecord::GetInheritanceString(), "5ↇ2ↇ7ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↂ-4ↇ2ↇ0ↇ0ↇ0ↇ0ↇ0ↇ0ↇ8");
}

}  // namespace
}  // namespace diraraz
