/*
 * Answers whether the game server can be reached from an override, the server's address and Qt's
 * network information, in that order, and settles on the local network when none of them says
 * otherwise.
 */
#include "platform/net/reachability.h"

#include <QHostAddress>
#include <QNetworkInformation>
#include <QUrl>

#include "platform/os/settings.h"
#include "platform/scene/app_state.h"

namespace diraraz {
namespace {

using enum NetworkReachability;

struct Overridden {
  std::optional<NetworkReachability> value;
};

// Looking for a source of information is slow, and many desktops have none, so it is done once.
struct SystemSource {
  bool exists =
      QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
};

NetworkReachability AskSystem() {
  if (!AppState<SystemSource>().exists) return ReachableViaLocalAreaNetwork;
  const QNetworkInformation& system = *QNetworkInformation::instance();
  // Just a plain disconnect counts as offline; an unknown, local or site state goes on to the
  // medium, where anything but cellular is taken for the local network.
  if (system.reachability() == QNetworkInformation::Reachability::Disconnected) return NotReachable;
  return system.transportMedium() == QNetworkInformation::TransportMedium::Cellular
             ? ReachableViaCarrierDataNetwork
             : ReachableViaLocalAreaNetwork;
}

}  // namespace

NetworkReachability Reachability::Current() {
  if (const auto overridden = AppState<Overridden>().value) return *overridden;
  return IsLoopback(Settings::Text(kServerUrlSetting)) ? ReachableViaLocalAreaNetwork : AskSystem();
}

void Reachability::Override(std::optional<NetworkReachability> reachability) {
  AppState<Overridden>().value = reachability;
}

bool IsLoopback(const std::string& url) {
  const QString host = QUrl(QString::fromStdString(url)).host();
  return host == "localhost" || QHostAddress(host).isLoopback();
}

}  // namespace diraraz
