/*
 * Uploads the player's data as seven texts and brings them back from a download. The fixture fills
 * the stores and keeps their texts; one test finds these in the upload, another wipes the stores
 * and expects a restore to produce them again. A restore is a chain of up to three requests: ask
 * whether one is pending, download the save, acknowledge it.
 */
#include "server/takeover/cloud_save.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "foundation/rules/rule_setting_manager.h"
#include "foundation/save/mission_bingo_record.h"
#include "foundation/save/save_data.h"
#include "foundation/settings/setting_manager.h"
#include "platform/os/device.h"
#include "platform/store/prefs.h"
#include "server/user_custom.h"
#include "session/record_content.h"
#include "session/stamps/stamp_record.h"
#include "support/request_test.h"
#include "support/wire.h"

namespace diraraz {
namespace {

using testing::ElementsAre;

// The local data, in the order of the upload's fields.
std::vector<std::string> LocalTexts() {
  return {RecordContent::Single().GetInheritanceString(),  SettingManager::GetInheritanceString(),
          RuleSettingManager::GetInheritanceString(),      StampRecord::GetInheritanceString(),
          RuleSettingManager::GetInheritanceLimitString(), SaveData::FriendRecord(),
          MissionBingoRecord::GetInheritanceString()};
}

// Begins with data of which every text differs from a new player's.
class CloudSaveTest : public RequestTest {
 protected:
  CloudSaveTest() {
    UserCustom::SetGenerateId("id7");
    RecordContent::Single().SetKey(RecordType::TotalKyoku, 12);
    SettingManager::SetKey(SettingType::CardDesign, 1);
    RuleSettingManager::SetRuleKey(RuleType::PlayerCount, 1, 3);
    StampRecord::UpdateAllVerKey(StampRecordType::LoginCount, 4);
    RuleSettingManager::SetRuleKey(RuleType::PlayerCount, 0, 2, false, true);
    SaveData::AddFriendRecord(0, {{"A", 3}, {"B", -3}});
    MissionBingoRecord::SetInheritanceString("5");
    // Must follow the changes above, since the tests take these texts for the state before any
    // request.
    texts = LocalTexts();
    // Needed by every restore that goes through, because it ends with this acknowledgement.
    server.Answer("/Android/Device/SetRestoreZero", Wire{kNil}.bytes);
  }

  void CheckForRestore(int restore, const Wire& save) {
    server.Answer("/Android/Device/GetUserRestore", Wire{kNil, restore}.bytes);
    server.Answer("/Android/Save/GetUserSave", save.bytes);
    CloudSave::GetUserRestore();
    // A request of the chain goes out only after the reply to the one before, so a complete
    // restore needs three rounds. A chain that stops early leaves the rest idle.
    for (int request = 0; request < 3; ++request) Settle();
  }

  std::vector<std::string> texts;
};

TEST_F(CloudSaveTest, TheUploadCarriesEveryTextButTheName) {
  SaveData::UserName.Set("A");
  std::vector<bool> results;
  // An empty error means success and any other text a refusal, hence true and then false.
  for (const char* error : {"", "restore"}) {
    server.Answer("/Android/Save/SetUserSave", Wire{error}.bytes);
    CloudSave::RecordSaveServer([&](bool saved) { results.push_back(saved); });
    Settle();
  }

  EXPECT_THAT(results, ElementsAre(true, false));
  // The request carries the texts percent-encoded. As the whole line is compared, an added field
  // with the name would fail the test.
  std::ranges::transform(texts, texts.begin(), PercentEncode);
  EXPECT_EQ(server.Requests().front(),
            fmt::format("/Android/Save/SetUserSave generate_id=id7&ver={}&senseki={}&settei={}"
                        "&rule={}&stamp={}&limit_rule={}&friend_record={}&mission_bingo={}",
                        Device::AppVersion(), texts[0], texts[1], texts[2], texts[3], texts[4],
                        texts[5], texts[6]));
}

TEST_F(CloudSaveTest, APendingRestoreReplacesTheDataAndIsAcknowledged) {
  Prefs::DeleteAll();
  UserCustom::SetGenerateId("id8");
  // Without this guard, a text that survived the wipe would let the comparison after the restore
  // pass for nothing.
  for (std::size_t i = 0; i < texts.size(); ++i) ASSERT_NE(LocalTexts()[i], texts[i]) << i;

  // The download has the name in fourth place, between the rules and the stamps, although the
  // upload leaves it out.
  CheckForRestore(
      1, {kNil, Wire{texts[0], texts[1], texts[2], "A", texts[3], texts[4], texts[5], texts[6]}});

  EXPECT_EQ(LocalTexts(), texts);
  EXPECT_EQ(SaveData::UserName.Get(), "A");
  EXPECT_THAT(server.Requests(),
              ElementsAre("/Android/Device/GetUserRestore generate_id=id8",
                          "/Android/Save/GetUserSave generate_id=id8&ver=" + Device::AppVersion(),
                          "/Android/Device/SetRestoreZero generate_id=id8"));
}

TEST_F(CloudSaveTest, WithoutASaveToRestoreTheDataStays) {
  CheckForRestore(0, {kNil, Wire{"", ""}});
  // The counts add up over the test: 1 for the question alone, then 2 more for the question and
  // the failed download.
  EXPECT_EQ(server.Requests().size(), 1u);
  CheckForRestore(1, {"broken", Wire{"", ""}});
  EXPECT_EQ(server.Requests().size(), 3u) << "a failed download is not acknowledged";
  // A save of nil holds nothing to restore but is no failure, so it is acknowledged: 3 + 3 = 6.
  CheckForRestore(1, {kNil, kNil});
  EXPECT_EQ(server.Requests().size(), 6u);
  EXPECT_EQ(LocalTexts(), texts);
}

}  // namespace
}  // namespace diraraz
