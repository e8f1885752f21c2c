// One incentive record of the server: a prompt with a title, a message, two button texts and a
// link, which may show at one spot of the app under the record's own rules (see incentive.h).
#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"

namespace diraraz {

struct IncentiveDto {
  int id = 0;  // At a spot, the highest id that its rules let through wins.
  int spot = 0;
  bool active = false;
  // Device languages by their English names, separated by commas: "japanese,english" shows only
  // there, "!korean" everywhere else. Empty: every language.
  std::string language;
  int firstView = 0;  // So many first occasions only count.
  bool last = false;  // Once accepted, never again.
  // 0: at every occasion; -1: once; n above 0: at the first and then at every (n + 1)-th.
  int interval = 0;
  int incentiveType = 0;    // Carried, for the server's own use.
  int incentiveVolume = 0;  // Carried, for the server's own use.
  std::string title;
  std::string message;
  std::string textOk;
  std::string textNg;
  std::string imageName;  // Carried, for the server's own use.
  std::string url;        // Opened when the player accepts.
  std::string appVer;     // Carried, for the server's own use.
  // The period, both ends included. They are sent as UTC and compared with the local clock's date
  // and time of day as they stand, so that a period begins at the same hour on every device.
  DateTime start;
  DateTime end;

  // Whether the language filter lets the record through on this device.
  bool JudgeLanguage() const;
  bool JudgeLanguage(std::string_view deviceLanguage) const;

  static void Fields(auto& self, auto&& visit) {
    visit(self.id, self.spot, self.active, self.language, self.firstView, self.last, self.interval,
          self.incentiveType, self.incentiveVolume, self.title, self.message, self.textOk,
          self.textNg, self.imageName, self.url, self.appVer, self.start, self.end);
  }
};

}  // namespace diraraz
