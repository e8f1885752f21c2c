// Where one player's files are: the XDG folders, or the one folder given with --profile.
#pragma once

#include <string>
#include <string_view>

namespace diraraz {

class Profile {
 public:
  // Makes the profile in `folder`, or the default one when that is empty, this run's own. Throws
  // StartupError while another copy of the app has it.
  static void Take(const std::string& folder);

  // These paths are empty in a run that has taken no profile.
  static std::string DataFile(std::string_view name);
  static std::string SettingsFile();
};

}  // namespace diraraz
