// The player's options. They live in the preference store alone; the two sound switches are the
// sound manager's mutes. `SettingDialog` is their screen.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/signal.h"

namespace diraraz {

enum class SettingType {
  Bgm,
  Se,
  Vibration,      // Always 0 on a device that cannot vibrate.
  AutoPass,       // Pass unasked when there is no other move.
  CardDesign,     // The index of the design of the faces.
  CardBack,       // An index among the backs of that design.
  Stamp,          // Stamps in online games.
  FreeCoinCheck,  // Ask before a free coin is spent.
  LocalNotification,
  Max,
};

namespace SettingManager {

inline constexpr int kOff = 0;
inline constexpr int kOn = 1;

int GetDefault(SettingType type);

int GetKey(SettingType type);
bool GetKeyBool(SettingType type);
void SetKey(SettingType type, int value);
void Toggle(SettingType type);

// Fires after every `SetKey` that the device can honour, with the setting's type.
Signal<SettingType>& Changed();

void RestoreDefaults();

// The settings as a text of the cloud save. Reminders belong to one device: they are exported as
// off, and never imported.
std::string GetInheritanceString();
void SetInheritanceString(std::string_view data);

// Vibrates once, if the player wants that and the device can.
void Vibrate();

}  // namespace SettingManager
}  // namespace diraraz
