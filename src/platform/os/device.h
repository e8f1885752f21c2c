// What the app tells servers and support about itself and the machine. None of it names the person
// or identifies the hardware.
#pragma once

#include <string>

namespace diraraz {

class Device {
 public:
  static std::string AppName();     // As the player sees it.
  static std::string AppVersion();  // Such as "1.5.0".

  static std::string Model();            // Such as "Linux PC (x86_64)".
  static std::string OperatingSystem();  // Such as "Debian GNU/Linux 12 (bookworm)".
  static std::string Language();         // In English: "Japanese".

  // Random UUIDs, made once a profile. They outlast Prefs::DeleteAll().
  static std::string UniqueId();
  static std::string AdvertisingId();
};

}  // namespace diraraz
