// The ranked players of online play that the server makes up beside its accounts: the same players
// on every run, each with figures of their own in every public room type.
#pragma once

#include <optional>
#include <vector>

#include "devserver/account.h"
#include "devserver/content.h"
#include "foundation/save/room_type.h"
#include "records/online/tbl_user_online_dto.h"

namespace diraraz::devserver::online_players {

// Their user ids run from `kFirstUserId`, far above those of the accounts.
inline constexpr int kCount = 130;
inline constexpr int kFirstUserId = 10001;

// The made-up players' rows of a public room type, by user id; none for another type. Grades and
// grade points follow the content's grade table. Among them are players of every grade, players
// without a game, rates under 1 %, and names that hold markup or record separators.
std::vector<TblUserOnlineDto> Rows(const Content& content, RoomType type);

// The row of a made-up player, or nothing for an id that is none of theirs or another type.
std::optional<TblUserOnlineDto> Row(const Content& content, RoomType type, int userId);

// The account's own row, from what the server keeps of it: its name, coins and grade everywhere,
// and its games in the running room type d, where all of them are booked.
TblUserOnlineDto OwnRow(const Content& content, const Account& account, RoomType type);

}  // namespace diraraz::devserver::online_players
