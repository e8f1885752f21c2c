// The lobby that every player sees alike: the rooms of each kind and the rewarded video.
#include "devserver/content.h"
#include "foundation/save/save_data.h"

namespace diraraz::devserver {
namespace {

constexpr int kRoomFee = 100;
constexpr int kRoomServer = 1;

std::vector<MstRoomDto> SampleRankedRooms() {
  std::vector<MstRoomDto> rooms;
  const char* const names[] = {"上旬ランクマッチ", "中旬ランクマッチ", "下旬ランクマッチ"};
  for (int stage = 0; stage < static_cast<int>(DateType::Max); ++stage) {
    rooms.push_back({.id = 31 + stage,
                     .active = 1,
                     .name = names[stage],
                     .need_coin = kRoomFee,
                     .coinList = {60, 30, 10, 0},
                     .server_no = kRoomServer,
                     .rule = SaveData::DefaultOnlineRuleString(stage),
                     .sort = stage,
                     .date_type = static_cast<DateType>(stage)});
  }
  return rooms;
}

// The rooms of earlier periods stay for their rankings, closed.
OnlineJson::OnlineInfo PastRooms(int id) {
  OnlineJson::OnlineInfo info;
  info.mstRoomDtoList = {{.id = id, .active = 0, .name = "過去のルーム", .server_no = kRoomServer}};
  return info;
}

}  // namespace

OnlineJson Content::SampleLobby() {
  OnlineJson lobby;
  lobby.dailyTicketMax = 3;
  lobby.friendServerNo = kRoomServer;
  lobby.infoList = {PastRooms(1), PastRooms(11), PastRooms(21), OnlineJson::OnlineInfo{}};
  OnlineJson::OnlineInfo& ranked = *lobby.infoList[static_cast<int>(RoomType::d)];
  ranked.kyokuMin = 10;
  ranked.mstRoomDtoList = SampleRankedRooms();
  lobby.onlineVideoList = {{.max_count = 100, .volume = 30}};
  lobby.onlineVideoDailyMax = 3;
  lobby.playDayBonus = {.min_grade = 0, .max_grade = 3, .bonus = 150, .day_need = 3};
  return lobby;
}

}  // namespace diraraz::devserver
