/*
 * Reads the settings anew at every call and keeps nothing, so a changed setting counts from the
 * next address on.
 */
#include "server/url.h"

#include <fmt/core.h>

#include "platform/os/settings.h"

namespace diraraz {

std::string Url::MvcUrl() {
  const bool testMode = Settings::Flag("server/test_mode");
  return Settings::Text(testMode ? "server/test_url" : kServerUrlSetting) + "/Android";
}

std::string Url::RoomHub(int server) {
  // In test mode the number is ignored and every room shares one host.
  if (Settings::Flag("hub/test_mode")) return Settings::Text("hub/test_host");
  return fmt::format("{}{}.{}", Settings::Text("hub/prefix"), server, Settings::Text("hub/domain"));
}

int Url::RoomHubPort() { return Settings::Int("hub/port"); }

std::string Url::Of(std::string_view controller, std::string_view action) {
  return fmt::format("{}/{}/{}", MvcUrl(), controller, action);
}

}  // namespace diraraz
