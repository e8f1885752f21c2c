#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "session/records/message_pack_object_base.h"

namespace diraraz {

// The server's row of a player.
struct UserDto {
  // The values of `account_status` other than 0.
  static constexpr int kDeletionRequested = 1;
  static constexpr int kDeletionDone = 2;

  int platform = 0;
  std::string generate_id;
  std::string public_id;
  std::string language;
  std::string name;
  std::string referrer;
  DateTime insert_datetime;
  DateTime insert_date;
  DateTime update_datetime;
  DateTime update_date;
  std::string app_ver;
  std::string model;
  int account_status = 0;

  static void Fields(auto& self, auto&& visit) {
    visit(self.platform, self.generate_id, self.public_id, self.language, self.name, self.referrer,
          self.insert_datetime, self.insert_date, self.update_datetime, self.update_date,
          self.app_ver, self.model, self.account_status);
  }
};

// The reply to a registration or a login.
struct UserMpo : MessagePackObjectBase {
  std::optional<UserDto> User;

  static void Fields(auto& self, auto&& visit) { visit(self.error, self.User); }
};

}  // namespace diraraz
