/*
 * Runs the version migration from several stored versions and checks which flags each of them
 * sets.
 */
#include "server/version_action_manager.h"

#include "foundation/save/save_data.h"
#include "foundation/settings/setting_manager.h"
#include "platform/os/device.h"
#include "support/frame_test.h"

namespace diraraz {
namespace {

using VersionActionManagerTest = FrameTest;

TEST_F(VersionActionManagerTest, MigratesByTheVersionThatRanLast) {
  struct Case {
    const char* last;
    int launchFlag;
    bool freeCoinCheck;
  };
  // 1.4.5 gets both changes, 1.4.6 only the flag and 1.4.7 neither; "1.x" and "99" are left alone
  // too.
  for (const Case& each : {Case{"", 1, false}, Case{"1.4.5", 2, true}, Case{"1.4.6", 2, false},
                           Case{"1.4.7", 0, false}, Case{"1.x", 0, false}, Case{"99", 0, false}}) {
    SCOPED_TRACE(each.last);
    // Saved values outlast a turn of the loop: without this, the 2 left by 1.4.5 would pass for
    // one set by 1.4.6.
    SaveData::LaunchFlag.Delete();
    SettingManager::SetKey(SettingType::FreeCoinCheck, SettingManager::kOff);
    SaveData::LastVersionAction.Set(each.last);

    VersionActionManager::Update();

    EXPECT_EQ(SaveData::LaunchFlag.Get(), each.launchFlag);
    EXPECT_EQ(SettingManager::GetKeyBool(SettingType::FreeCoinCheck), each.freeCoinCheck);
    EXPECT_EQ(SaveData::LastVersionAction.Get(), Device::AppVersion());
  }
}

}  // namespace
}  // namespace diraraz
