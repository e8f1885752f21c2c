// The address book: where the settings say that the game server and the room hubs are.
#pragma once

#include <string>
#include <string_view>

namespace diraraz {

class Url {
 public:
  // What the address of every call begins with.
  static std::string MvcUrl();

  // The address of an action, by its controller.
  static std::string Ad(std::string_view action) { return Of("Ad", action); }
  static std::string Coin(std::string_view action) { return Of("Coin", action); }
  static std::string Device(std::string_view action) { return Of("Device", action); }
  static std::string General(std::string_view action) { return Of("General", action); }
  static std::string History(std::string_view action) { return Of("History", action); }
  static std::string Incentive(std::string_view action) { return Of("Incentive", action); }
  static std::string Limit(std::string_view action) { return Of("Limit", action); }
  static std::string News(std::string_view action) { return Of("News", action); }
  static std::string Online(std::string_view action) { return Of("Online", action); }
  static std::string Record(std::string_view action) { return Of("Record", action); }
  static std::string Save(std::string_view action) { return Of("Save", action); }
  static std::string Stamp(std::string_view action) { return Of("Stamp", action); }
  static std::string User(std::string_view action) { return Of("User", action); }
  static std::string Video(std::string_view action) { return Of("Video", action); }

  // The host of the room hub with this number, and the port that they all listen on.
  static std::string RoomHub(int server);
  static int RoomHubPort();

 private:
  static std::string Of(std::string_view controller, std::string_view action);
};

}  // namespace diraraz
