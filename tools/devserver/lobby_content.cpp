// The lobby that every player sees alike: the ranked rooms, the grade table and the rewards.
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "devserver/call.h"
#include "devserver/content.h"
#include "devserver/score_event.h"
#include "foundation/save/save_data.h"

namespace diraraz::devserver {
namespace {

constexpr int kRoomFee = 100;
constexpr int kRoomServer = 1;
// The games that a room's ranking asks of a player.
constexpr int kKyokuMin = 10;

std::vector<MstGradeDto> SampleGrades() {
  // Four metals of three steps each. Every grade asks for more points than the one below, and the
  // higher ones take points for the lower places.
  const char* const metals[] = {"ブロンズ", "シルバー", "ゴールド", "プラチナ"};
  std::vector<MstGradeDto> grades;
  for (int id = 0; id < 12; ++id) {
    const int step = id % 3 + 1;
    const bool last = id == 11;
    grades.push_back({.id = id,
                      .active = 1,
                      .name = fmt::format("{}{}", metals[id / 3], step),
                      .need = last ? 0 : 30 + 15 * id,
                      .p1 = 20 + 2 * (id / 3),
                      .p2 = 10,
                      .p3 = id < 3   ? 5
                            : id < 6 ? 0
                                     : -5 * (id / 3 - 1),
                      .p4 = id < 3 ? 0 : -5 * (id / 3) - 2 * step});
  }
  return grades;
}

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

// A room of an earlier period, kept for its rankings. An open one leads the way to them.
OnlineJson::OnlineInfo PastRoom(int id, std::string_view name, bool open) {
  OnlineJson::OnlineInfo info;
  info.kyokuMin = kKyokuMin;
  info.mstRoomDtoList = {
      {.id = id, .active = open ? 1 : 0, .name = std::string(name), .server_no = kRoomServer}};
  return info;
}

}  // namespace

GroupBattleJson Content::SampleScoreEvent() {
  using score_event::kCoinItem;
  const std::vector<MstGroupBattleRewardDto> rewards = {
      {1, kCoinItem, 300}, {3, kCoinItem, 150}, {10, kCoinItem, 50}};
  GroupBattleData running{
      .mstGroupBattle = MstGroupBattleDto{.need_play = 1},
      // The rivals; the player joins them. Two share a total.
      .groupBattleInfo = GroupBattleInfo{.rankingDatas = {{"ミナト", 4, 0, 1840},
                                                          {"さくら", 2, 0, 1260},
                                                          {"ソウタ", 7, 0, 2310},
                                                          {"ひなた", 1, 0, 1260},
                                                          {"レン", 3, 0, 640}}},
      .rewardList = rewards};
  // Its group without the player, who joins it with the scores of the games played then, if any.
  GroupBattleData previous{
      .mstGroupBattle = MstGroupBattleDto{.need_play = 1, .end_datetime = "2026/01/01 00:00:00"},
      .groupBattleInfo =
          GroupBattleInfo{.rankingDatas = {{"ユイ", 5, 0, 1530}, {"カイ", 2, 0, 870}}},
      .rewardList = rewards};
  return {.currentData = std::move(running), .oldData = std::move(previous)};
}

OnlineJson Content::OneRoomLobby() {
  OnlineJson json;
  json.infoList.resize(4);
  for (auto& info : json.infoList) {
    info.emplace();
    info->mstRoomDtoList = {{.id = 1, .active = 1, .server_no = 1}};
  }
  return json;
}

OnlineJson Content::SampleLobby() {
  OnlineJson lobby;
  lobby.dailyTicketMax = 3;
  lobby.friendServerNo = kRoomServer;
  lobby.mstGradeDtoList = SampleGrades();
  lobby.infoList = {PastRoom(1, "初級ルーム", true), PastRoom(11, "中級ルーム", false),
                    PastRoom(21, "上級ルーム", false), OnlineJson::OnlineInfo{}};
  OnlineJson::OnlineInfo& ranked = *lobby.infoList[static_cast<int>(RoomType::d)];
  ranked.kyokuMin = kKyokuMin;
  ranked.mstRoomDtoList = SampleRankedRooms();
  ranked.inceList = {{5, 0, 50}, {10, 0, 100}, {20, 0, 200}, {40, 0, 300}};
  lobby.onlineVideoList = {{.max_count = 3, .volume = 20}, {.max_count = 100, .volume = 30}};
  lobby.onlineVideoDailyMax = 3;
  lobby.playDayBonus = {.min_grade = 0, .max_grade = 3, .bonus = 150, .day_need = 3};
  SampleRankingKinds(lobby);
  return lobby;
}

}  // namespace diraraz::devserver
