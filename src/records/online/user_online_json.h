#pragma once

#include <optional>

#include "records/online/tbl_user_online_dto.h"
#include "session/records/message_pack_object_base.h"

namespace diraraz {

// The answer to a request for one player's online statistics. A record made here holds an empty
// row; one that is read holds what the server sent, which may be none.
struct UserOnlineJson : MessagePackObjectBase {
  std::optional<TblUserOnlineDto> userOnline = TblUserOnlineDto();

  static void Fields(auto& self, auto&& visit) { visit(self.error, self.userOnline); }
};

}  // namespace diraraz
