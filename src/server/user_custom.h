// The player's identity. There is no name or password: the server issues an opaque id at the first
// start, which is kept in the preferences and goes with the requests. It must never be logged.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/owner.h"
#include "server/reply_handler.h"
#include "server/user_dto.h"

namespace diraraz {

class UserCustom {
 public:
  // Empty until a registration has succeeded. Setting the empty text forgets the id.
  static std::string GenerateId();
  static void SetGenerateId(std::string_view id);
  static bool IsRegistered() { return !GenerateId().empty(); }

  // Asks for an id and stores it, whether or not the owner is still there. Only then does `success`
  // get the reply, whose `User` is present. After a failure the next start tries again.
  static void Register(const Owner& owner, std::function<void(const UserMpo&)> success,
                       int timeout = 0);

  // Logs in with `generateId`, or with the stored id when that is empty.
  static void NewLogin(const Owner& owner, ReplyHandler<UserMpo> success, int timeout = 0,
                       std::string_view generateId = {});

  static void UpdateUserReferrer(std::string_view referrer);
};

}  // namespace diraraz
