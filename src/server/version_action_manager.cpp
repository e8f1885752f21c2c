/*
 * Compares the version that the last run recorded with the present one, and from that marks a
 * first install or migrates.
 */
#include "server/version_action_manager.h"

#include "foundation/save/save_data.h"
#include "foundation/settings/setting_manager.h"
#include "platform/os/device.h"
#include "server/application_extensions.h"

namespace diraraz {
namespace {

// The values of `SaveData::LaunchFlag`.
constexpr int kFirstInstall = 1;
constexpr int kLongTimePlayer = 2;

bool IsNewer(std::string_view version, std::string_view other) {
  return ApplicationExtensions::CompareVersion(version, other) == ApplicationExtensions::kNewer;
}

// Each step tests the old version alone: from 1.4.5 both run, from 1.4.6 only the second, from
// 1.4.7 neither.
void MigrateFrom(std::string_view last) {
  if (IsNewer("1.4.6", last))
    SettingManager::SetKey(SettingType::FreeCoinCheck, SettingManager::kOn);
  if (IsNewer("1.4.7", last)) SaveData::LaunchFlag.Set(kLongTimePlayer);
}

}  // namespace

void VersionActionManager::Update() {
  const std::string last = SaveData::LastVersionAction.Get();
  const std::string current = Device::AppVersion();
  if (last.empty()) {
    SaveData::LaunchFlag.Set(kFirstInstall);
  } else if (IsNewer(current, last)) {
    MigrateFrom(last);
  }
  // Recorded last, so that a run cut short before this repeats the steps.
  SaveData::LastVersionAction.Set(current);
}

}  // namespace diraraz
