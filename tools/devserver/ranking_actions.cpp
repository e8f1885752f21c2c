// The online rankings: the made-up ranked players and the caller, by any kind of ranking, over
// one month or all time, and the rewards of the pick-up ranking, whose result waits for a player
// until it has been announced.
#include <algorithm>

#include "base/numbers.h"
#include "devserver/call.h"
#include "devserver/online_players.h"
#include "records/ranking/online_ranking_node.h"

namespace diraraz::devserver {
namespace {

using Dto = OnlineRankingJson::RankingDto;
using enum OnlineRankingNode::RankingType;

// The current room's months begin with event 28; the earlier rooms' end with event 27.
constexpr int kFirstEvent = 2;
constexpr int kCurrentRoomFirstEvent = 28;
constexpr int kEarlierRoomsLastEvent = 27;

// Of the made-up players, those whose id and event add up to a multiple of this sat a month out.
constexpr int kMonthOff = 13;

// The rewards of every pick-up ranking, by the last rank that each covers.
const std::vector<MstPickUpRankingReward> kPickUpRewards = {
    {1, 0, 1000}, {3, 0, 500}, {10, 0, 300}, {50, 0, 100}, {100, 0, 50}};

bool MonthOfRoom(RoomType room, int eventId, int running) {
  if (room == RoomType::d) return eventId >= kCurrentRoomFirstEvent && eventId <= running;
  return eventId >= kFirstEvent && eventId <= kEarlierRoomsLastEvent;
}

// The figure that a kind ranks by, greater being better.
double Figure(const Dto& row, int type) {
  switch (static_cast<OnlineRankingNode::RankingType>(type)) {
    case _累計ＰＴ:
      return row.total_tensu;
    case _プレイ数:
      return row.kyoku;
    case _平均順位:
      return -row.average_rank;
    case _大富豪数:
      return row.total_greatmillionaire;
    case _富豪以上回数:
      return row.total_millionaire_or_more;
    case _１位率:
      return row.average_top;
    case _２位以上率:
      return row.average_rentai;
    case _最大連勝数:
      return row.winning;
    case _大富豪率:
      return row.average_greatmillionaire;
    case _平均ＰＴ:
      return row.average_tensu;
    case _最高ＰＴ:
      return row.max_tensu;
    default:
      return 0;
  }
}

Dto RowOf(const TblUserOnlineDto& statistics) {
  Dto row;
  row.SetData(statistics);
  return row;
}

// Those who take part first, each kind's best first; the rest after them, as the client leaves
// them out.
void Rank(std::vector<Dto>& rows, int type) {
  std::ranges::stable_sort(rows, [type](const Dto& x, const Dto& y) {
    const bool inX = x.CheckEffective(type);
    const bool inY = y.CheckEffective(type);
    if (inX != inY) return inX;
    return Figure(x, type) > Figure(y, type);
  });
}

// Announces the result that waits for the player, and pays its reward.
void AnnouncePickUp(Call& call, RoomType room, OnlineRankingJson& reply) {
  Account& player = call.Player();
  if (!player.pickUpResultPending || player.pickUpResultRoom != static_cast<int>(room)) return;
  player.pickUpResultPending = false;
  reply.myRank = player.pickUpResultRank;
  reply.pr->pr = MstPickUpRankingReward::GetReward(kPickUpRewards, reply.myRank);
  if (reply.pr->pr && reply.pr->pr->reward_type == 0) {
    player.coin = SaturatingAdd(player.coin, reply.pr->pr->reward_num);
  }
}

// The players of the room who took part, ranked, with the caller among them.
void FillRanking(Call& call, RoomType room, int eventId, bool allTime, int type,
                 OnlineRankingJson& reply) {
  const Account& player = call.Player();
  const int kyokuMin = call.content.lobby.Get(room).kyokuMin;
  std::vector<Dto> rows;
  for (const TblUserOnlineDto& statistics : online_players::Rows(call.content, room)) {
    if (!allTime && (statistics.user_id + eventId) % kMonthOff == 0) continue;
    if (statistics.total_kyoku >= kyokuMin) rows.push_back(RowOf(statistics));
  }
  const Dto own = RowOf(online_players::OwnRow(call.content, player, room));
  if (own.kyoku >= kyokuMin && own.kyoku > 0) rows.push_back(own);
  Rank(rows, type);

  reply.myRankingDto = own;
  const auto place = std::ranges::find(rows, own.userId, &Dto::userId);
  if (place != rows.end() && place->CheckEffective(type)) {
    reply.myRank = static_cast<int>(place - rows.begin()) + 1;
  }
  reply.rankingDtoList = std::move(rows);
}

}  // namespace

void SampleRankingKinds(OnlineJson& lobby) {
  constexpr struct {
    RoomType room;
    int pt;
    int lpt;
  } kKinds[] = {
      {RoomType::a, -1, static_cast<int>(_大富豪数)},
      {RoomType::b, -1, -1},
      {RoomType::c, -1, static_cast<int>(_最高ＰＴ)},
      {RoomType::d, static_cast<int>(_１位率), static_cast<int>(_最大連勝数)},
  };
  for (const auto& kind : kKinds) {
    auto& block = lobby.infoList[static_cast<std::size_t>(kind.room)];
    if (!block) continue;
    block->pt = kind.pt;
    block->lpt = kind.lpt;
  }
}

void FillPickUpResult(Call& call, OnlineJson& reply) {
  const Account& player = call.Player();
  if (!player.pickUpResultPending) return;
  const auto room = static_cast<std::size_t>(player.pickUpResultRoom);
  if (room < reply.infoList.size() && reply.infoList[room]) reply.infoList[room]->lc = 1;
}

OnlineRankingJson GetOnlineRanking(Call& call) {
  const int type = call.request.Number("type");
  const auto room = static_cast<RoomType>(call.request.Number("roomType"));
  const int eventId = call.request.Number("eventId");
  const bool allTime = call.request.Text("all") == "1";
  OnlineRankingJson reply;
  reply.pr->prl = kPickUpRewards;
  if (type < 0 || type >= static_cast<int>(Max) || room < RoomType::a || room >= RoomType::Max) {
    return reply;
  }
  const int running = EventIdOf(call.now);
  if (allTime ? eventId == running : MonthOfRoom(room, eventId, running)) {
    FillRanking(call, room, eventId, allTime, type, reply);
  }
  // A waiting result is announced whether or not the month had a ranking of the room.
  if (call.request.Text("pickUp") == "1") AnnouncePickUp(call, room, reply);
  return reply;
}

}  // namespace diraraz::devserver
