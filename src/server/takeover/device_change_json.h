#pragma once

#include <optional>
#include <string>

#include "server/takeover/save_json.h"
#include "session/records/message_pack_object_base.h"

namespace diraraz {

// How the redeeming of a takeover code went.
enum class RedeemResult {
  Success,
  InvalidCode,
  Expired,
  NoData,
  SameAccount,
  VersionTooOld,
  DeletionRequested,
};

// The reply both to issuing a takeover code and to redeeming one.
struct DeviceChangeJson : MessagePackObjectBase {
  std::string name;  // The code.
  std::string password;
  std::string expirationDatetime;
  bool isComplete = false;
  RedeemResult errorCode = RedeemResult::Success;
  std::optional<TblUserSaveDto> dto;  // The old device's data.

  static void Fields(auto& self, auto&& visit) {
    visit(self.error, self.name, self.password, self.expirationDatetime, self.isComplete,
          self.errorCode, self.dto);
  }
};

}  // namespace diraraz
