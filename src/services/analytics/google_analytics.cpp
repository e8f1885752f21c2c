/*
 * Builds a hit from a screen name or an event, adds the device's details and the settings as a
 * query string, and sends it with one GET. Screen views and events differ only in their type,
 * their last parameters and the lines they add to the log, which is what Hit carries. The log
 * shows the plain texts, while the URL holds them escaped.
 */
#include "services/analytics/google_analytics.h"

#include "base/log.h"
#include "base/text.h"
#include "foundation/save/pref.h"
#include "foundation/scenes/scene_change.h"
#include "platform/net/http.h"
#include "platform/os/device.h"
#include "platform/os/display.h"
#include "platform/os/settings.h"
#include "session/table_mode.h"

namespace diraraz {
namespace {

constexpr Pref<std::string> kClientId{"QL.GoogleAnalytics.DeviceUniqueIdentifier"};

struct Hit {
  std::string_view type;
  std::string parameters;  // Those of its type, as they end the URL.
  std::string account;     // What it reports, as it ends the log's text.
};

// Form style: "a b" becomes "a+b".
std::string Escape(std::string_view text) { return Replace(PercentEncode(text), "%20", "+"); }

std::string LogLine(std::string_view key, std::string_view value) {
  return fmt::format("{}:{}\n", key, value);
}

std::string Query(const Hit& hit, std::string_view trackingId) {
  const Display display = Display::Current();
  return fmt::format(
      "?v=1&ul={}&t={}&sr={}x{}&an={}&a=448166238&tid={}&aid={}&cid={}&_u=.sB&av={}"
      "&_v=ma1b3&qt=2500&z=185&{}",
      Escape(Device::Language()), hit.type, display.width, display.height,
      Escape(Device::AppName()), trackingId, Settings::Text("analytics/application_id"),
      Escape(GoogleAnalytics::DeviceUniqueIdentifier()), Device::AppVersion(), hit.parameters);
}

void Send(const Hit& hit) {
  const std::string trackingId = Settings::Text("analytics/tracking_id");
  // Without a tracking id nothing is sent, and the hit itself is not logged.
  if (trackingId.empty()) return LogWarning("The GoogleAnalytics configuration is missing");

  const std::string address = Settings::Text("analytics/collect_url");
  const std::string url = address + Query(hit, trackingId);
  // The URL and the account are copied into the callback because the hit is a temporary of the
  // caller and is gone by the time a later answer arrives.
  const auto logResult = [url, account = hit.account](const HttpResponse& response) {
    const std::string head = LogLine("url", url) + LogLine("www.text", response.body);
    if (response.Ok()) return LogInfo("{}{}", head, account);
    LogError("{}{}{}", head, LogLine("www.error", response.error), account);
  };
  // With no address the hit still reaches the log, with a default response in place of an answer,
  // and no request is made.
  if (address.empty()) return logResult({});
  Http::Get(Owner::App(), url, logResult);
}

std::string_view GameScreenName() {
  // The first mode that holds gives the name, so the order matters. The friend mode counts only
  // within the online mode, and a table in none of these modes is reported as CPUGame.
  if (TableMode::OnlineMode()) return TableMode::FriendOnlineMode() ? "FriendGame" : "OnlineGame";
  if (TableMode::OnlineMatchingWaitMode()) return "MatchingWaitGame";
  if (TableMode::TutorialMode()) return "TutorialGame";
  if (TableMode::LimitMode()) return "LimitGame";
  return "CPUGame";
}

}  // namespace

void GoogleAnalytics::LogScreen(std::string_view screenName) {
  Send({"appview", "cd=" + Escape(screenName), LogLine("title", screenName)});
}

void GoogleAnalytics::LogEvent(std::string_view eventName, std::string_view description) {
  Send({"event", "ec=" + Escape(eventName) + "&ea=" + Escape(description),
        LogLine("eventName", eventName) + LogLine("description", description)});
}

std::string GoogleAnalytics::DeviceUniqueIdentifier() {
  // Saving the id keeps hits under one client even if the device later gives another. An empty id
  // is not kept as an answer: the next call asks the device again.
  if (kClientId.Get().empty()) kClientId.Set(Device::UniqueId());
  return kClientId.Get();
}

void GoogleAnalyticsScreenGame::LogScreen() {
  if (SceneChange::IsCurrent(SceneName::Game)) GoogleAnalytics::LogScreen(GameScreenName());
}

}  // namespace diraraz
