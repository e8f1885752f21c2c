/*
 * Answers from the lobby data whether there is a game to return to and which room of a type is the
 * current one. Without that data the answers are false and no room. The lookups sort a copy of the
 * rooms, so the data keeps its order.
 */
#include "session/lobby_state.h"

#include <algorithm>

#include "foundation/save/save_data.h"

namespace diraraz {
namespace {

// The rooms of a kind, the newest first.
std::vector<MstRoomDto> RoomsByIdDescending(const OnlineJson::OnlineInfo& info) {
  std::vector<MstRoomDto> rooms = info.mstRoomDtoList;
  std::ranges::stable_sort(rooms, std::ranges::greater(), &MstRoomDto::id);
  return rooms;
}

}  // namespace

bool LobbyState::Restore() const {
  if (!OnlineJsonData) return false;
  return OnlineJsonData->server_no > 0 ||
         (OnlineJsonData->server_no_result > 0 && !SaveData::RoomIdSave.Get().empty());
}

std::optional<MstRoomDto> LobbyState::GetNowRoom(RoomType roomType) const {
  if (roomType == RoomType::d) {
    DateType dateId{};
    return GetNowRoom(roomType, dateId);
  }
  if (!OnlineJsonData) return std::nullopt;
  const OnlineJson::OnlineInfo& info = OnlineJsonData->Get(roomType);
  const std::vector<MstRoomDto> rooms = RoomsByIdDescending(info);
  if (rooms.empty()) return std::nullopt;

  std::size_t at = 0;
  for (; at + 1 < rooms.size(); ++at) {
    // Steps to older rooms while the next is active and within the player's grade; a room grade of
    // 0 sets no limit. For grade 5 and active rooms of grades 9, 4 and 6, it stops at the 4.
    const MstRoomDto& next = rooms[at + 1];
    if ((next.grade != 0 && info.grade < next.grade) || next.active != 1) break;
  }
  return rooms[at];
}

std::optional<MstRoomDto> LobbyState::GetNowRoom(RoomType roomType, DateType& dateId) const {
  if (!OnlineJsonData) return std::nullopt;
  const OnlineJson::OnlineInfo& info = OnlineJsonData->Get(roomType);
  // Set before the search, so the caller learns the date type even when no room matches.
  dateId = info.dateType;
  for (const MstRoomDto& room : RoomsByIdDescending(info)) {
    if (room.date_type == dateId) return room;
  }
  return std::nullopt;
}

}  // namespace diraraz
