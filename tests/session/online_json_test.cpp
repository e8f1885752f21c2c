/*
 * Decodes a handwritten lobby message and checks what the session code makes of it: the fields,
 * the countdowns, the video offer and whether a result can be resumed. Most of these tests read
 * the same bytes afresh and change their own copy, so none depends on another. Reading only fills
 * the fields, and Init must follow before the remaining times mean anything. The last tests cover
 * the grade table and the rule text of friend games, which do not use that message.
 */
#include "session/records/online_json.h"

#include <gmock/gmock.h>

#include "base/hex.h"
#include "base/record_codec.h"
#include "base/string_format.h"
#include "foundation/save/save_data.h"
#include "lobby/friend/friend_setting_manager.h"
#include "platform/store/prefs.h"
#include "session/lobby_state.h"
#include "support/frame_test.h"

namespace diraraz {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;

// Every key holds a value of its own, and every list a nil row.
const std::string kLobby = FromHex(
    "DC 00 1A C0 01 02 A1 6E 04 05 92 01 02 "
    // The blocks of rooms a to d: short, nil, short, and whole with 90 seconds to go.
    "94 90 C0 96 00 C0 C0 00 02 C0 9D CE 35 A4 E9 00 A1 73 A1 65 03 04 "
    "93 9D 01 01 A1 72 02 0A 91 07 05 C0 C0 C0 A1 78 09 01 C0 "
    "9D 02 01 C0 00 00 C0 00 C0 C0 C0 A1 79 00 01 "
    "06 07 01 09 92 C0 93 05 00 14 01 02 "
    // Keys 8 to 17.
    "08 09 92 C0 98 00 01 A1 67 0A 04 02 FF FD 0B 0C CA 3F C0 00 00 0E 0F 10 "
    "97 01 02 CC 96 03 A1 73 A1 65 04 "
    // The event, with 60 seconds to go.
    "98 07 C3 A1 73 A1 65 03 93 94 01 05 01 02 C0 94 02 06 02 01 C0 CE 23 C3 46 00 "
    // The videos, with 30 seconds to go, then the score event and key 25.
    "03 01 93 92 02 05 C0 92 05 0A 02 CE 11 E1 A3 00 "
    "92 94 92 03 A1 65 92 92 91 1E 02 92 C0 94 A1 6E 01 02 03 92 C0 93 01 02 03 93 04 05 06 92 C0 "
    "C0 "
    "91 00");

using OnlineJsonTest = FrameTest;

TEST_F(OnlineJsonTest, ReadsEveryKeyIntoItsField) {
  const auto json = FromBytes<OnlineJson>(kLobby);
  // Gathering the numbers in one vector compares them in a single step. The expected list has to
  // keep the order of the fields above it.
  EXPECT_THAT(
      (std::vector{json.eventId, json.coin, json.dailyTicket, json.dailyTicketMax, json.server_no,
                   json.server_no_result, json.getDailyTicket, json.friendServerNo, json.ban,
                   json.ban_name_check, json.free_friend_stamp, json.online_video_count,
                   json.online_video_daily_count, json.onlineVideoDailyMax}),
      ElementsAre(1, 2, 4, 5, 8, 9, 11, 12, 14, 15, 16, 3, 1, 2));
  EXPECT_EQ(json.name, "n");
  EXPECT_EQ(json.daily_coin_video, 1.5f);
  EXPECT_THAT(json.mstGradeDtoList, ElementsAre(FieldsAre(0, 1, "g", 10, 4, 2, -1, -3)));
  // The rate is in hundredths, so 150 stands for one and a half times.
  EXPECT_THAT(json.playDayBonus, Optional(FieldsAre(1, 2, 150, 3, "s", "e", 4)));
  EXPECT_THAT(json.onlineVideoList, ElementsAre(FieldsAre(2, 5), FieldsAre(5, 10)));

  // Texts that the row leaves out read as empty, not as an error.
  const auto room =
      FieldsAre(1, 1, "r", 2, 10, ElementsAre(7), 5, "", "", "", "x", 9, DateType::Middle);
  // The second room and the last field are left open here. The list must still have two entries,
  // so an unused row is kept and does not shift the others.
  EXPECT_THAT(json.Get(RoomType::d),
              FieldsAre(TimeSpan::FromSeconds(90), "s", "e", 3, 4, ElementsAre(room, _), 6, 7, 1, 9,
                        ElementsAre(FieldsAre(5, 0, 20)), 1, DateType::Final, _));

  const auto reward = FieldsAre(1, 5, EventReward::Item::DailyTicket, 2);
  // Stops the test when the event is missing, because the lines below reach into it. The empty
  // list is one that the message leaves out.
  ASSERT_THAT(json.eventInfo, Optional(FieldsAre(7, true, "s", "e", 3, ElementsAre(reward, _),
                                                 ElementsAre(), TimeSpan::FromSeconds(60), _)));
  EXPECT_TRUE(json.eventInfo->eventRewards[0].IsActive());
  // The second reward is in the list but inactive, so the length of the list is not the number of
  // rewards to show.
  EXPECT_FALSE(json.eventInfo->eventRewards[1].IsActive());

  const auto standing =
      FieldsAre(Optional(FieldsAre(ElementsAre(30), 2)), ElementsAre(FieldsAre("n", 1, 2, 3)));
  // value() throws when the block is absent, which fails the test before the arrow further down is
  // used on it.
  EXPECT_THAT(json.groupBattleJson.value().currentData,
              Optional(FieldsAre(Optional(FieldsAre(3, "e")), Optional(standing),
                                 ElementsAre(FieldsAre(1, 2, 3)), Optional(FieldsAre(4, 5, 6)))));
  EXPECT_FALSE(json.groupBattleJson->oldData.value().getReward);
}

// Two kinds of gap must stay apart. A block that ends early gives 0 for the fields it lacks, while
// a room without a block gives a blank one with -1, and Get answers so even for Max.
TEST_F(OnlineJsonTest, AShortBlockReadsAsZeroAndAnAbsentOneAsBlank) {
  const auto json = FromBytes<OnlineJson>(kLobby);
  EXPECT_EQ(json.Get(RoomType::c).grade, 2);
  EXPECT_EQ(json.Get(RoomType::c).pt, 0);
  for (const RoomType absent : {RoomType::Friend, RoomType::b, RoomType::Max}) {
    EXPECT_EQ(json.Get(absent).pt, -1);
  }

  auto empty = FromBytes<OnlineJson>(FromHex("91 C0"));
  // Init has to cope with a message that has no block for this room, and must leave the blank
  // values alone.
  empty.Init();
  EXPECT_EQ(empty.Get(RoomType::d).lpt, -1);
}

// Remaining times count from Init, not from reading. After 40 seconds the room has 90 - 40 = 50
// left and the event 60 - 40 = 20; had the five seconds before Init counted, these would be 45 and
// 15. The videos give 30 - 40 = -10, as the time runs on below zero.
TEST_F(OnlineJsonTest, InitStartsTheCountdownsAndStoresTheRulesOfThePublicRoom) {
  auto json = FromBytes<OnlineJson>(kLobby);
  RunFor(5);
  // Before Init an event already reads as over, whatever time the message gave it.
  EXPECT_LT(json.eventInfo->GetRestTime(), 0);
  json.Init();
  RunFor(40);
  EXPECT_NEAR(json.Get(RoomType::d).GetRestTime(), 50, 0.1);
  EXPECT_NEAR(json.eventInfo->GetRestTime(), 20, 0.1);
  EXPECT_NEAR(json.GetOnlineVideoEndTime(), -10, 0.1);
  // Init also writes to the preferences, so calling it has an effect beyond this object.
  EXPECT_EQ(Prefs::GetString("OnlineRuleSave3_1"), "y");
}

// Two limits apply. The message has 3 videos watched in all and 1 of 2 today, with the last step
// at 5. Reaching 2 today leaves the offer visible but stops watching, reaching 5 in all removes
// the offer, and a daily limit of 0 removes it even with no video watched.
TEST_F(OnlineJsonTest, VideosAreOfferedWithinTheStepsAndTheDailyLimit) {
  auto json = FromBytes<OnlineJson>(kLobby);
  EXPECT_TRUE(json.OnlineVideoVideoWatchActive());
  json.online_video_daily_count = 2;
  EXPECT_TRUE(json.OnlineVideoActive());
  EXPECT_FALSE(json.OnlineVideoVideoWatchActive());
  json.online_video_count = 5;
  EXPECT_FALSE(json.OnlineVideoActive());
  json.online_video_count = json.onlineVideoDailyMax = 0;
  EXPECT_FALSE(json.OnlineVideoActive());
}

// Without lobby data nothing is resumed. With it, either a server number other than 0 (the message
// has 8) or a saved room id is enough, so the last check passes although the number is still 0.
TEST_F(OnlineJsonTest, AResultIsResumedOnlyWithItsRoom) {
  LobbyState& lobby = LobbyState::Get();
  EXPECT_FALSE(lobby.Restore());
  lobby.OnlineJsonData = FromBytes<OnlineJson>(kLobby);
  EXPECT_TRUE(lobby.Restore());
  lobby.OnlineJsonData->server_no = 0;
  EXPECT_FALSE(lobby.Restore());
  SaveData::RoomIdSave.Set("room");
  EXPECT_TRUE(lobby.Restore());
}

// The rate comes in hundredths and is shown with full-width digits around a plain point. A half
// rounds up: 125 is 1.25 and shows as 1.3, where printf with one decimal would give 1.2.
TEST_F(OnlineJsonTest, TheBonusRateHasADecimalOnlyWhenItNeedsOne) {
  EXPECT_EQ(OnlineJson::PlayDayBonus::GetBonusRateString(100), "１");
  EXPECT_EQ(OnlineJson::PlayDayBonus::GetBonusRateString(250), "２.５");
  EXPECT_EQ(OnlineJson::PlayDayBonus::GetBonusRateString(125), "１.３");
}

// The three grades need 10, 20 and 30 points, and the needs add up: 10 points pass grade 0 and 30
// pass grade 1. The last grade has no successor, so 999 points stay at grade 2.
TEST(MstGradeDtoTest, AGradeIsPassedWithExactlyItsNeed) {
  const auto table = FromBytes<std::vector<MstGradeDto>>(
      FromHex("93 94 00 01 C0 0A 94 01 01 C0 14 94 02 01 C0 1E"));
  // The first element names the pair type, which lets the others be plain braces. The lowest
  // integer checks that negative points end at grade 0.
  for (const auto& [points, grade] :
       {std::pair{INT32_MIN, 0}, {9, 0}, {10, 1}, {29, 1}, {30, 2}, {999, 2}}) {
    EXPECT_EQ(MstGradeDto::GetGrade(table, points), grade) << points;
  }
  // A grade below the table needs nothing, and one beyond its end gets the sum of the whole table,
  // 10 + 20 + 30 = 60.
  for (const auto& [grade, points] : {std::pair{-1, 0}, {0, 10}, {1, 30}, {7, 60}}) {
    EXPECT_EQ(MstGradeDto::GetGradeTotalNeedPoint(table, grade), points) << grade;
  }
  EXPECT_EQ(MstGradeDto::GetGrade({}, 50), 0);
}

using FriendSettingTest = FrameTest;

// A text is taken whole or not at all: after each refused one the rules set before must still be
// there unchanged.
TEST_F(FriendSettingTest, ABadRuleTextChangesNothingAndAnEmptyOneResets) {
  RuleSet rules = RuleSet::CreateDefaultRuleSet();
  rules.Set(RuleType::RoundMax, 7);
  FriendSettingManager::SetCustamRule(StringFormat::Serialize(rules));
  FriendSettingManager::SetCPUCount(2);
  RuleSet shortSet = rules;
  // Cuts off CPULevel and whatever follows it, so the set lacks entries at its end.
  shortSet.rules.resize(static_cast<int>(RuleType::CPULevel));
  RuleSet swapped = rules;
  // Both entries are still present but out of order, which is refused as well: position and type
  // have to agree.
  std::swap(swapped.rules[3], swapped.rules[4]);
  RuleSet twice = rules;
  // Every rule is there, and one of them a second time at the end.
  twice.rules.push_back(rules.rules[5]);
  const std::string unreadable[] = {
      "-1",
      StringFormat::Serialize(std::optional<RuleSet>()),
      StringFormat::Serialize(shortSet),
      StringFormat::Serialize(swapped),
      StringFormat::Serialize(twice),
  };
  for (const std::string& text : unreadable) {
    FriendSettingManager::SetCustamRule(text);
    EXPECT_EQ(FriendSettingManager::CustamRule(), rules) << text;
  }

  // Unlike the refused texts, this one takes effect. It also drops the CPU count of 2 set above.
  FriendSettingManager::SetCustamRule("");
  EXPECT_FALSE(FriendSettingManager::FriendActive());
  EXPECT_FALSE(FriendSettingManager::CPUCount());
}

}  // namespace
}  // namespace diraraz
