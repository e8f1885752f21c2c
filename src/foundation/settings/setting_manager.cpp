/*
 * Reads and writes the options as integers under numbered preference keys, while music and effects
 * go to the sound manager's mutes with the sense reversed. Toggling, restoring the defaults and
 * importing a backup all pass through `SetKey`, so each accepted value is stored before `Changed`
 * fires. `GetKey` replaces a damaged switch value in what it returns, without writing it back.
 */
#include "foundation/settings/setting_manager.h"

#include <array>

#include "base/log.h"
#include "base/text.h"
#include "foundation/save/backup_text.h"
#include "foundation/save/save_data.h"
#include "foundation/sound/sound_manager.h"
#include "platform/scene/app_state.h"
#include "platform/sdk/vibrator.h"
#include "platform/store/prefs.h"

namespace diraraz::SettingManager {
namespace {

constexpr int kSettingCount = static_cast<int>(SettingType::Max);
// This relies on `LocalNotification` being the last setting before `Max`: the 8 ahead of it are
// backed up.
constexpr int kBackedUpCount = static_cast<int>(SettingType::LocalNotification);
constexpr std::array<int, kSettingCount> kDefaultKeyIndex{1, 1, 0, 0, 0, 0, 1, 0, 0};

struct State {
  Signal<SettingType> changed;
};

// The enumerator's number is part of the key, as in `Setting4` for `CardDesign`, so reordering
// `SettingType` would hand stored values to other settings.
std::string PrefsKey(SettingType type) { return fmt::format("Setting{}", static_cast<int>(type)); }

// The other two are indexes, whose range the sprite manager knows.
bool IsSwitch(SettingType type) {
  return type != SettingType::CardDesign && type != SettingType::CardBack;
}

bool IsSupported(SettingType type) {
  return type != SettingType::Vibration || Vibrator::IsSupported();
}

}  // namespace

int GetDefault(SettingType type) { return kDefaultKeyIndex.at(static_cast<int>(type)); }

int GetKey(SettingType type) {
  if (type == SettingType::Bgm) return SoundManager::Mute::Bgm() ? kOff : kOn;
  if (type == SettingType::Se) return SoundManager::Mute::Se() ? kOff : kOn;
  if (!IsSupported(type)) return kOff;
  const int value = Prefs::GetInt(PrefsKey(type), GetDefault(type));
  // A switch stored as 7 reads as its default, while a card index of 7 is returned as it is.
  return IsSwitch(type) && value != kOff && value != kOn ? GetDefault(type) : value;
}

bool GetKeyBool(SettingType type) { return GetKey(type) == kOn; }

void SetKey(SettingType type, int value) {
  if (!IsSupported(type)) return;
  const bool on = value == kOn;
  if (type == SettingType::Bgm) {
    SoundManager::Mute::SetBgm(!on);
  } else if (type == SettingType::Se) {
    SoundManager::Mute::SetSe(!on);
  } else {
    if (type == SettingType::LocalNotification && on) {
      SaveData::NotificationDialogFlag.Set(SaveData::kNotificationAsked);
    }
    Prefs::SetInt(PrefsKey(type), value);
    Prefs::Flush();
  }
  // Listeners are told even when the value is the same as before.
  Changed().Emit(type);
}

void Toggle(SettingType type) { SetKey(type, GetKeyBool(type) ? kOff : kOn); }

Signal<SettingType>& Changed() { return AppState<State>().changed; }

void RestoreDefaults() {
  for (int i = 0; i < kSettingCount; ++i) SetKey(static_cast<SettingType>(i), kDefaultKeyIndex[i]);
}

std::string GetInheritanceString() {
  // There are 9 places but only the first 8 are filled, so the one for reminders stays 0, which is
  // off.
  std::array<int, kSettingCount> values{};
  for (int i = 0; i < kBackedUpCount; ++i) values[i] = GetKey(static_cast<SettingType>(i));
  return Join(values, kSplitKey);
}

void SetInheritanceString(std::string_view data) {
  for (const auto [position, value] : StringToListFromat(data, kBackedUpCount)) {
    SetKey(static_cast<SettingType>(position), value);
  }
}

void Vibrate() {
  if (GetKeyBool(SettingType::Vibration)) {
    Vibrator::Vibrate();
  } else {
    LogInfo("振動に対応してないよ〜");
  }
}

}  // namespace diraraz::SettingManager
