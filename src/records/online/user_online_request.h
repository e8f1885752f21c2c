// The request for a player's online statistics, which the ranking's profiles show.
#pragma once

#include <functional>

#include "foundation/save/room_type.h"
#include "platform/scene/owner.h"
#include "records/online/user_online_json.h"

namespace diraraz {

class UserOnlineRequest {
 public:
  // The online statistics of a player in the rooms of `roomType`: `userID` is the server's id of
  // that player, or -1 for the player's own, and `platform` is that player's. An answer with an
  // error text fails. Both actions are bound to `owner`.
  static void GetUserProfile(const Owner& owner, std::function<void(const UserOnlineJson&)> success,
                             std::function<void()> failure, int platform, int userID,
                             RoomType roomType);
};

}  // namespace diraraz
