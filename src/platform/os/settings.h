// Addresses, ids and links that are set outside the code, by keys such as "server/url". Every key
// has its default in assets/settings.ini; asking for any other is logged as an error.
#pragma once

#include <string>
#include <string_view>

namespace diraraz {

inline constexpr std::string_view kServerUrlSetting = "server/url";
inline constexpr std::string_view kStoreLinkSetting = "links/store";

class Settings {
 public:
  static std::string Text(std::string_view key);

  // A value of the wrong kind is logged, and the default is used. A flag is "true" or "false".
  static int Int(std::string_view key);
  static bool Flag(std::string_view key);

  // Lays the values of an INI file over the present ones. Throws StartupError.
  static void Load(const std::string& path);
  static void Override(std::string_view key, std::string_view value);
};

}  // namespace diraraz
