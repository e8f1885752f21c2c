/*
 * Checks the stamp rules without their screens: reading a catalogue, telling what is owned,
 * bought, free or locked, suggesting a stamp, and ordering stamps by use. The catalogue tests
 * share StampShopState, which they fill either by a fetch with a prepared answer or by hand. A
 * fetch also builds the lists of owned and other stamps, while a catalogue set by hand needs
 * UpdateHaveStampIdList before those lists are read. Ownership comes as 32-bit words in which
 * stamp n is bit n - 1, counted on through the words. The log tests need no catalogue and work on
 * the saved text alone.
 */
#include <set>

#include <gmock/gmock.h>

#include "base/hex.h"
#include "base/record_codec.h"
#include "devserver/game_service.h"
#ifdef DIRARAZ_DEBUG_TOOLS
#include "debug/screens/screen_tools.h"
#endif
#include "economy/stamps/stamp_log.h"
#include "economy/stamps/stamp_shop_manager.h"
#include "foundation/settings/debug_switch.h"
#include "foundation/settings/setting_manager.h"
#include "platform/os/device.h"
#include "platform/store/prefs.h"
#include "server/user_custom.h"
#include "session/stamps/stamp_record.h"
#include "support/request_test.h"
#include "support/temp_folder.h"
#include "table/extras/stamps/stamp_select_manager.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = StampShopNodeState;

// The arguments are not in the order of the fields: category and need come before the price.
// Row(8, 0, 0, 9, 30) is thus stamp 8 with category 0, need 9 and a price of 30.
MstStampDto Row(int id, int sort_id, int category = 0, int need = 0, int buy = 0,
                std::string ver = "") {
  return {.id = id,
          .sort_id = sort_id,
          .buy = buy,
          .category = category,
          .need = need,
          .ver = std::move(ver)};
}

TEST(StampJsonTest, SkipsANilRowOfTheCatalogue) {
  const auto json =
      FromBytes<StampJson>(FromHex("94 A0 92 C0 97 21 02 00 FF 00 A0 01 91 D2 80 00 00 00 00"));
  ASSERT_EQ(json.stampList.size(), 1u);
  EXPECT_EQ(json.stampList[0].id, 33);
  EXPECT_EQ(json.stampList[0].category, -1);
  EXPECT_EQ(json.stampList[0]._type, 1);
  // Stamp 32 is the top bit of the first word, so the word is negative as an int and must still
  // count.
  EXPECT_TRUE(StampShopManager::IsHave(32, json.bitList));
}

TEST(StampShopManagerTest, ReadsOwnershipFromUnsignedWords) {
  // The first word has its lowest and highest bits set, for stamps 1 and 32, and the second its
  // highest, for stamp 64.
  const std::vector<int> words = {static_cast<int>(0x80000001u), static_cast<int>(0x80000000u)};
  EXPECT_TRUE(StampShopManager::IsHave(1, words));
  EXPECT_FALSE(StampShopManager::IsHave(2, words));
  EXPECT_TRUE(StampShopManager::IsHave(32, words));
  EXPECT_FALSE(StampShopManager::IsHave(33, words));
  EXPECT_TRUE(StampShopManager::IsHave(64, words));
  EXPECT_FALSE(StampShopManager::IsHave(65, words));
  // Ids start at 1, so 0 belongs to no bit, just as 65 lies past the last word.
  EXPECT_FALSE(StampShopManager::IsHave(0, words));
  // Stamp 33 is the lowest bit of a second word that is not there. The same bit of the first word
  // is set, so a lookup that wrapped round would wrongly find it.
  EXPECT_FALSE(StampShopManager::IsHave(33, {1}));
}

class StampCatalogueTest : public RequestTest {
 protected:
  StampCatalogueTest() { UserCustom::SetGenerateId("me"); }

  // Returns whether the success callback ran. The answer is put in place before the request, and
  // Settle lets the reply arrive before the flag is read. The failure callback does nothing, so a
  // failed fetch shows as false.
  bool Fetch(const StampJson& reply) { return Fetch(ToBytes(reply)); }
  bool Fetch(std::string body) {
    server.Answer("/Android/Stamp/GetStampList", std::move(body));
    bool succeeded = false;
    StampShopManager::GetStampList(
        Owner::App(), [&](const StampJson&) { succeeded = true; }, [] {});
    Settle();
    return succeeded;
  }

  static StampJson Catalogue() {
    StampJson json;
    // Stamps 40 and 7 share a place in the order and come with the higher id first, so the id has
    // to break the tie. Stamp 2 is owned through its category of -1, without a bit. Stamps 60 and
    // 1 drop out, one for a version too new and the other for one that does not read as a version.
    json.stampList = {Row(40, 3),
                      Row(2, 1, -1),
                      Row(7, 3),
                      Row(3, 2),
                      Row(60, 0, 0, 0, 0, "9.9.9"),
                      Row(1, 5, 0, 0, 0, "1.x")};
    json.bitList = {1 << 2};  // Stamp 3.
    return json;
  }
};

TEST_F(StampCatalogueTest, ListsWhatThisVersionShowsInOrderAndSplitsItByOwnership) {
  // Nothing has been fetched yet, so the fallback is suggested.
  EXPECT_EQ(StampShopManager::GetNotHaveStampId(), StampShopState::kFallbackStampId);
  ASSERT_TRUE(Fetch(Catalogue()));
  EXPECT_THAT(server.Requests(), ElementsAre("/Android/Stamp/GetStampList generate_id=me&ver=" +
                                             Device::AppVersion()));
  EXPECT_THAT(*StampShopManager::HaveStampIdList(), ElementsAre(2, 3));
  EXPECT_THAT(*StampShopManager::NotHaveStampIdList(), ElementsAre(7, 40));
  EXPECT_EQ(StampShopState::Get().maxStampId, 40);
  // Either stamp may be drawn, so the test asks only that it is one of the two.
  EXPECT_THAT((std::vector{7, 40}), testing::Contains(StampShopManager::GetNotHaveStampId()));
}

TEST_F(StampCatalogueTest, AFailedFetchKeepsWhatWasHeld) {
  ASSERT_TRUE(Fetch(Catalogue()));
  // One reply reads well but carries an error text, the other does not read at all. Neither may
  // touch the lists held.
  EXPECT_FALSE(Fetch(ToBytes(StampJson{{"maintenance"}})));
  EXPECT_FALSE(Fetch("garbage"));
  EXPECT_THAT(*StampShopManager::HaveStampIdList(), ElementsAre(2, 3));
}

TEST_F(StampCatalogueTest, AllOwnedLeavesTheHighestIdToSuggest) {
  StampJson json;
  json.stampList = {Row(12, 1), Row(1, 2)};
  // -1 has every bit set, which makes stamps 1 to 32 owned.
  json.bitList = {-1};
  ASSERT_TRUE(Fetch(json));
  EXPECT_THAT(*StampShopManager::NotHaveStampIdList(), IsEmpty());
  EXPECT_EQ(StampShopManager::GetNotHaveStampId(), 12);
}

// Nothing but a mission gives its reward, so no screen may send the player after one.
TEST_F(StampCatalogueTest, NeverSuggestsAMissionReward) {
  StampJson json;
  // The full first word ends at 32, so 40, 57 and 58 are left. The last two have category 8, that
  // of the mission rewards, and are listed but never suggested.
  json.stampList = {Row(12, 1), Row(40, 2, 4, 3), Row(58, 3, 8, 1), Row(57, 4, 8, 1)};
  json.bitList = {-1};
  ASSERT_TRUE(Fetch(json));
  EXPECT_THAT(*StampShopManager::NotHaveStampIdList(), ElementsAre(40, 58, 57));
  // One draw could hit 40 by luck, so it is repeated.
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(StampShopManager::GetNotHaveStampId(), 40);

  json.bitList = {-1, 1 << 7};  // Only the rewards are left to win.
  ASSERT_TRUE(Fetch(json));
  EXPECT_THAT(*StampShopManager::NotHaveStampIdList(), ElementsAre(58, 57));
  // Stamp 40 is owned by now, but it is the highest id that is no reward, so it is suggested as
  // when everything is owned.
  EXPECT_EQ(StampShopManager::GetNotHaveStampId(), 40);
}

TEST_F(StampCatalogueTest, ATakeoverForgetsTheOwnedStampsToo) {
  ASSERT_TRUE(Fetch(Catalogue()));
  StampShopState::Get().Reset();
  EXPECT_FALSE(StampShopManager::StampActive());
  // The lists are gone, not merely empty, so nothing takes the player for one without stamps.
  EXPECT_FALSE(StampShopManager::HaveStampIdList());
  EXPECT_FALSE(StampShopManager::NotHaveStampIdList());
}

TEST_F(StampCatalogueTest, ARowIsOwnedUnlockedOrLockedByItsCounterVersion) {
  StampShopState::Get().stampJson = StampJson{.bitList = {1 << 4}};  // Stamp 5.
  // The two counter versions differ so that a row reading the wrong one gives itself away. Stamps
  // 33 and 34 both ask for five games: 33 reads the count of 5 and can be had, 34 reads the 2 and
  // stays locked.
  StampRecord::SetKey(0, StampRecordType::NormalGamePlayCount, 5);
  StampRecord::SetKey(1, StampRecordType::NormalGamePlayCount, 2);
  struct Case {
    MstStampDto row;
    State state;
  };
  // Owning comes first, by bit for stamp 5 and by category -1 for stamp 6, whatever need and price
  // say. Stamp 8 has category 0, so its need of 9 does not lock it. Stamp 35 meets its need of 2
  // and then still costs 50.
  const Case cases[] = {
      {Row(5, 0, 4, 99, 10), State::Have}, {Row(6, 0, -1, 99, 10), State::Have},
      {Row(7, 0, 4, 0, 0), State::Get},    {Row(8, 0, 0, 9, 30), State::Buy},
      {Row(33, 0, 4, 5, 0), State::Get},   {Row(34, 0, 4, 5, 0), State::Lock},
      {Row(35, 0, 4, 2, 50), State::Buy},  {Row(36, 0, 9, 1, 0), State::Lock},
  };
  for (const auto& [row, state] : cases) EXPECT_EQ(StampShopManager::State(row), state) << row.id;

  std::string info = "kept";
  std::string progress = "kept";
  // A stamp that is not locked leaves both texts as they were.
  EXPECT_FALSE(StampShopManager::DispLock(Row(33, 0, 4, 5), info, progress));
  EXPECT_EQ(info, "kept");
  EXPECT_TRUE(StampShopManager::LockCheck(5, 7, 12, info, progress));
  EXPECT_EQ(info, "シングルで12回大富豪になる");
  EXPECT_EQ(progress, "7/12");
  EXPECT_TRUE(StampShopManager::LockCheck(4, 0, 5, info, progress));
  // A single digit is written full width, while the 12 above keeps its plain digits.
  EXPECT_EQ(info, "シングルを５回プレイする");
  // Category 9 borrows the words of category 4 here.
  EXPECT_TRUE(StampShopManager::LockCheck(9, 0, 5, info, progress));
  EXPECT_EQ(info, "シングルを５回プレイする");
}

#ifdef DIRARAZ_DEBUG_TOOLS
TEST_F(StampCatalogueTest, TheDevelopersAddToEveryCounterWithTheSwitchOn) {
  // Max is itself a type, hence the one added.
  constexpr int kTypes = static_cast<int>(StampRecordType::Max) + 1;
  DebugSwitch::Set(false);
  AddToStampCounters(10);
  EXPECT_EQ(StampRecord::GetKey(0, StampRecordType::LoginCount), 0) << "nothing with it off";
  DebugSwitch::Set(true);
  AddToStampCounters(10);
  // The second argument limits this call to version 1, which ends at 10 + 1 = 11 while version 0
  // stays at 10.
  AddToStampCounters(1, 1);
  for (int type = 0; type < kTypes; ++type) {
    EXPECT_EQ(StampRecord::GetKey(0, StampRecordType{type}), 10) << type;
    EXPECT_EQ(StampRecord::GetKey(1, StampRecordType{type}), 11) << type;
  }
}
#endif

TEST_F(StampCatalogueTest, TellsTheConditionOfAStampById) {
  StampShopState::Get().stampJson =
      StampJson{.stampList = {Row(3, 0, 7, 30), Row(4, 0, 8, 1), Row(9, 0, 12, 1)}};
  EXPECT_EQ(StampShopManager::GetProgressText(3), "30日間ログインする");
  EXPECT_EQ(StampShopManager::GetProgressText(4), "ミッションで獲得する");
  // A category without a text and, below, an id that is not in the catalogue both give an empty
  // text.
  EXPECT_EQ(StampShopManager::GetProgressText(9), "");
  EXPECT_EQ(StampShopManager::GetProgressText(5), "");
}

TEST_F(StampCatalogueTest, ReportsWhetherStampsWereOffInTheRound) {
  server.Answer("/Android/Online/InsertMuteStamp", FromHex("91 A0"));
  SettingManager::SetKey(SettingType::Stamp, SettingManager::kOff);
  // The setting is off, so mute is 1, and the 3 is passed on as the round.
  StampSelectManager::SendStampSettingLog(3);
  Settle();
  EXPECT_THAT(server.Requests(), ElementsAre("/Android/Online/InsertMuteStamp generate_id=me&ver=" +
                                             Device::AppVersion() + "&platform=0&mute=1&round=3"));
}

// The samples must show every state of the shop, and a palette of more than one page.
TEST_F(StampCatalogueTest, TheDevelopmentServerOffersEveryKindOfStamp) {
  // The folder is declared first so that it outlives the service that works in it.
  const TempFolder data;
  devserver::GameService service(data.Path());
  const std::string body = service.Answer({"Stamp/GetStampList", {{"generate_id", "a"}}}).body;
  StampShopState::Get().stampJson = FromBytes<StampJson>(body);
  StampShopManager::UpdateHaveStampIdList();

  std::set<int> ids;
  std::set<int> categories;
  std::set<int> types;
  for (const MstStampDto& row : StampShopState::Get().stampJson->stampList) {
    ids.insert(row.id);
    categories.insert(row.category);
    types.insert(row._type);
    if (row.id >= 54) {
      EXPECT_EQ(row.category, 8) << row.id;
    }
  }
  // With 58 different ids from 1 to 58, none is missing.
  EXPECT_EQ(ids.size(), 58u);
  EXPECT_EQ(*ids.begin(), 1);
  EXPECT_EQ(*ids.rbegin(), 58);
  EXPECT_EQ(categories, (std::set{-1, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(types, (std::set{0, 1}));
  EXPECT_THAT(*StampShopManager::HaveStampIdList(), ElementsAre(1, 2, 3, 4, 5, 6, 34, 35, 36));
  // The catalogue goes up to 58, but the rewards from 54 on do not count towards the highest id.
  EXPECT_EQ(StampShopState::Get().maxStampId, 53);
}

using StampLogTest = FrameTest;

TEST_F(StampLogTest, PutsTheLatestSentFirstAndTheRestById) {
  Prefs::SetString(StampLog::StampLogDataSave, "12_5_12_40");
  // The log ends with the latest, so 40 leads. Stamp 12 is in it twice and goes by its later
  // place, ahead of 5. Stamps 3 and 41 were never sent and follow by id.
  EXPECT_THAT(StampLog::SortByLog({41, 3, 5, 12, 40}), ElementsAre(40, 12, 5, 3, 41));
  // From id 100 on the id outweighs a place in the log.
  Prefs::SetString(StampLog::StampLogDataSave, "1_2_150");
  // Stamp 150 was sent last and yet comes after 2, though still before 1.
  EXPECT_THAT(StampLog::SortByLog({1, 2, 150}), ElementsAre(2, 150, 1));
}

TEST_F(StampLogTest, KeepsTheLatest29AndDropsALogThatDoesNotRead) {
  for (int id = 1; id <= 35; ++id) StampLog::Add(id);
  const std::vector<int> log = StampLog::Load();
  ASSERT_EQ(log.size(), 29u);
  // Of the 35 added, the oldest six are dropped, so the log starts at 7.
  EXPECT_EQ(log.front(), 7);
  EXPECT_EQ(log.back(), 35);

  // One part that is no number discards the whole log, the 3 and the 4 included. The next stamp
  // then starts a new one.
  Prefs::SetString(StampLog::StampLogDataSave, "3_x_4");
  EXPECT_THAT(StampLog::Load(), IsEmpty());
  StampLog::Add(9);
  EXPECT_EQ(Prefs::GetString(StampLog::StampLogDataSave), "9");
}

}  // namespace
}  // namespace diraraz
