// What a run stands on: its settings, its profile and its store.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/os/startup_error.h"

namespace diraraz {

// An empty text leaves the choice to the defaults.
struct LaunchOptions {
  std::string profile;  // The folder that stands in for the XDG folders.
  std::string config;   // The settings file that is read instead of the profile's.
  std::string server;   // The value of "server/url".
  std::vector<std::pair<std::string, std::string>> settings;  // These hold over all the above.
};

// Takes the profile, loads the settings and opens the store, until the run ends. Call it before
// anything else uses them. Throws StartupError.
void OpenEnvironment(const LaunchOptions& options);

}  // namespace diraraz
