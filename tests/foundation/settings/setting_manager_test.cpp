/*
 * Checks the player's settings through single keys and through the backup text. That text holds
 * one piece for each setting, in order, and a missing or bad piece stands for the default. Some
 * settings are tied to something else: sound to the mutes, reminders to a saved flag and vibration
 * to the device.
 */
#include "foundation/settings/setting_manager.h"

#include "foundation/save/save_data.h"
#include "foundation/sound/sound_manager.h"
#include "platform/sdk/vibrator.h"
#include "platform/store/prefs.h"
#include "support/frame_test.h"

namespace diraraz {
namespace {

using namespace SettingManager;
using SettingManagerTest = FrameTest;

constexpr std::string_view kDefaults = "1ↇ1ↇ0ↇ0ↇ0ↇ0ↇ1ↇ0ↇ0";

TEST_F(SettingManagerTest, ABackupSkipsBadPiecesAndNeverCarriesReminders) {
  EXPECT_EQ(GetInheritanceString(), kDefaults);

  // The "x" and the empty piece leave their defaults, and the pieces after the ninth are ignored.
  // The ninth belongs to the reminders and is not taken over either, and it is written as 0 even
  // when they are on.
  SetInheritanceString("0ↇxↇↇ1ↇ1ↇ2ↇ0ↇ1ↇ1ↇ1ↇ1");
  EXPECT_FALSE(GetKeyBool(SettingType::LocalNotification));
  SetKey(SettingType::LocalNotification, kOn);
  EXPECT_EQ(GetInheritanceString(), "0ↇ1ↇ0ↇ1ↇ1ↇ2ↇ0ↇ1ↇ0");

  RestoreDefaults();
  EXPECT_EQ(GetInheritanceString(), kDefaults);
  EXPECT_FALSE(GetKeyBool(SettingType::LocalNotification));
}

TEST_F(SettingManagerTest, ASwitchThatIsNeitherOnNorOffReadsAsItsDefault) {
  Prefs::SetInt("Setting3", -1);
  Prefs::SetInt("Setting6", 7);
  // The defaults of these two differ, 0 and 1, so bad values are not simply read as off.
  EXPECT_EQ(GetInheritanceString(), kDefaults);
}

TEST_F(SettingManagerTest, TheSoundSwitchesAreTheMutes) {
  SetKey(SettingType::Bgm, kOff);
  EXPECT_TRUE(SoundManager::Mute::Bgm());
  EXPECT_FALSE(SoundManager::Mute::Se());
  EXPECT_FALSE(Prefs::HasKey("Setting0"));
}

TEST_F(SettingManagerTest, SwitchingRemindersOnEndsTheAskingForThem) {
  SetKey(SettingType::LocalNotification, kOff);
  EXPECT_EQ(SaveData::NotificationDialogFlag.Get(), 0);
  SetKey(SettingType::LocalNotification, kOn);
  EXPECT_EQ(SaveData::NotificationDialogFlag.Get(), 5);
}

TEST_F(SettingManagerTest, VibrationNeedsAMotorAndTheSetting) {
  // No motor is known yet, so this is not kept. The same call has an effect further down, after
  // the motor is reported.
  SetKey(SettingType::Vibration, kOn);
  Vibrator::SetSupported(true);
  Vibrate();
  EXPECT_EQ(Vibrator::PulseCount(), 0);

  SetKey(SettingType::Vibration, kOn);
  Vibrate();
  EXPECT_EQ(Vibrator::PulseCount(), 1);

  Vibrator::SetSupported(false);
  // The setting was on, but without a motor it reads as off.
  EXPECT_EQ(GetKey(SettingType::Vibration), kOff);
}

}  // namespace
}  // namespace diraraz
