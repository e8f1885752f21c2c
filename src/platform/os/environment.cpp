/*
 * Sets up the profile, the settings and the store in that order, since the settings file and the
 * store's path both come from the profile.
 */
#include "platform/os/environment.h"

#include <cstdlib>
#include <filesystem>

#include "platform/os/profile.h"
#include "platform/os/settings.h"
#include "platform/store/prefs.h"

namespace diraraz {
namespace {

// Later steps hold over earlier ones: the file, the variable, `--server`, then the listed pairs. A
// missing profile file is passed over, and an empty variable counts as unset.
void LoadSettings(const LaunchOptions& options) {
  std::error_code ignored;
  if (!options.config.empty()) {
    Settings::Load(options.config);
  } else if (std::filesystem::exists(Profile::SettingsFile(), ignored)) {
    Settings::Load(Profile::SettingsFile());
  }

  if (const char* server = std::getenv("DIRARAZ_SERVER"); server && *server) {
    Settings::Override(kServerUrlSetting, server);
  }
  if (!options.server.empty()) Settings::Override(kServerUrlSetting, options.server);
  for (const auto& [key, value] : options.settings) Settings::Override(key, value);
}

}  // namespace

void OpenEnvironment(const LaunchOptions& options) {
  Profile::Take(options.profile);
  LoadSettings(options);
  Prefs::Open(Profile::DataFile("store.db"));
}

}  // namespace diraraz
