// Whether the machine is on a network. It is taken to be, unless the system says otherwise.
#pragma once

#include <optional>
#include <string>

namespace diraraz {

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};

class Reachability {
 public:
  // For the game server of the settings. One on this machine is always reachable. Cheap enough to
  // ask every frame.
  static NetworkReachability Current();
  static bool IsReachable() { return Current() != NetworkReachability::NotReachable; }

  // Holds over all else until it is taken back with nothing.
  static void Override(std::optional<NetworkReachability> reachability);
};

// Whether the address is one of this machine's own.
bool IsLoopback(const std::string& url);

}  // namespace diraraz
