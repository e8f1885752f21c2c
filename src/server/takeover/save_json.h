// The server's copy of the player's data, and the replies that concern it.
#pragma once

#include <optional>
#include <string>

#include "session/records/message_pack_object_base.h"

namespace diraraz {

// Each text is made, and read back, by the code that owns the data.
struct TblUserSaveDto {
  std::string senseki;  // The play records.
  std::string settei;   // The settings.
  std::string rule;
  std::string name;  // Never uploaded: the server has it from the name change.
  std::string stamp;
  std::string limit_rule;
  std::string friend_record;
  std::string mission_bingo;

  static void Fields(auto& self, auto&& visit) {
    visit(self.senseki, self.settei, self.rule, self.name, self.stamp, self.limit_rule,
          self.friend_record, self.mission_bingo);
  }
};

struct SaveJson : MessagePackObjectBase {
  std::optional<TblUserSaveDto> dto;

  static void Fields(auto& self, auto&& visit) { visit(self.error, self.dto); }
};

struct RestoreJson : MessagePackObjectBase {
  int restore = 0;  // 1 when the server's copy waits to replace the local data.

  static void Fields(auto& self, auto&& visit) { visit(self.error, self.restore); }
};

}  // namespace diraraz
