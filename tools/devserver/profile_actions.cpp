// The profile of a ranked player: one row of online statistics.
#include "devserver/call.h"
#include "devserver/online_players.h"

namespace diraraz::devserver {
namespace {

// The id by which a caller asks for its own row.
constexpr int kOwnUserId = -1;

}  // namespace

UserOnlineJson GetUserOnline(Call& call) {
  const int type = call.request.Number("roomType");
  if (type < 0 || type >= static_cast<int>(RoomType::Max)) throw Refusal("no such room type");
  const auto roomType = static_cast<RoomType>(type);
  const int userId = call.request.Number("userId");

  UserOnlineJson reply;
  if (userId == kOwnUserId) {
    reply.userOnline = online_players::OwnRow(call.content, call.Player(), roomType);
    return reply;
  }
  if (auto row = online_players::Row(call.content, roomType, userId)) {
    reply.userOnline = std::move(row);
    return reply;
  }
  // Other people who play against the same server are ranked too.
  for (const Account& account : call.accounts.All()) {
    if (account.number != userId) continue;
    reply.userOnline = online_players::OwnRow(call.content, account, roomType);
    return reply;
  }
  throw Refusal("no such player");
}

}  // namespace diraraz::devserver
