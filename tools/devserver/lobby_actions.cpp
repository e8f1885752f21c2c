// The lobby of online play: the player's standing, free coins and the rooms of this stage.
#include "devserver/call.h"
#include "devserver/score_event.h"

namespace diraraz::devserver {
namespace {

// The month falls into three stages by day: 1 to 10, 11 to 20, and the rest, however many days the
// month has.
DateType StageOf(DateTime now) {
  constexpr int kFirstEnds = 10;
  constexpr int kMiddleEnds = 20;
  return now.Day() <= kFirstEnds    ? DateType::First
         : now.Day() <= kMiddleEnds ? DateType::Middle
                                    : DateType::Final;
}

// Gives the first midnight after the stage, so the end itself already belongs to the next one. On
// 15 March, going back 14 days gives 1 March, and 20 days on from there is 21 March. The last
// stage ends on the first of the next month, whatever the month's length.
DateTime StageEnd(DateTime now) {
  const DateTime month = now.Date().AddDays(1 - now.Day());
  switch (StageOf(now)) {
    case DateType::First:
      return month.AddDays(10);
    case DateType::Middle:
      return month.AddDays(20);
    default:
      return month.AddMonths(1);
  }
}

// The first request of a day sets the tickets back to the maximum instead of adding to them, so
// unused ones don't pile up. Later requests that day return early and leave `getDailyTicket` as
// the content has it.
void GrantDailyTickets(Call& call, OnlineJson& reply) {
  Account& player = call.Player();
  if (player.lastTicketDay == call.now.Date()) return;
  player.lastTicketDay = call.now.Date();
  player.dailyTicket = reply.dailyTicketMax;
  reply.getDailyTicket = 1;
}

void FillBlocks(Call& call, OnlineJson& reply) {
  const Account& player = call.Player();
  const DateTime end = StageEnd(call.now);
  for (auto& block : reply.infoList) {
    if (!block) continue;
    block->restTime = end - call.now;
    block->startDateTime =
        call.now.Date().AddDays(1 - call.now.Day()).Format("yyyy/MM/dd HH:mm:ss");
    block->endDateTime = end.Format("yyyy/MM/dd HH:mm:ss");
    block->dateType = StageOf(call.now);
  }
  // The content must hold the ranked entry: the loop above passes over empty entries, but this one
  // is read without a test.
  OnlineJson::OnlineInfo& ranked = *reply.infoList[static_cast<int>(RoomType::d)];
  ranked.grade = MstGradeDto::GetGrade(call.content.lobby.mstGradeDtoList, player.gradePoint);
  ranked.playCount = player.onlineGames;
  for (std::size_t i = 0; i < ranked.inceList.size(); ++i) {
    // Only an exact count earns a step. With steps at 5, 10, 20 and 40 games, the 10th game gives
    // 2, counted from one, and the 11th matches none.
    if (ranked.inceList[i].num == player.onlineGames) ranked.getInce = static_cast<int>(i) + 1;
  }
}

// The running event ends with the month unless the content says otherwise. The previous one is
// last month's, which only its players hear of, and whose reward comes once. A home that is told of
// a running game goes back to it before it announces anything, so the reward waits for a record
// without one.
void FillScoreEvent(Call& call, OnlineJson& reply) {
  if (!reply.groupBattleJson) return;
  if (std::optional<GroupBattleData>& previous = reply.groupBattleJson->oldData) {
    if (!score_event::FillPreviousResult(call.content, call.Player(), *previous)) {
      previous.reset();
    } else if (call.runningServerNo > 0) {
      previous->getReward.reset();
    } else {
      score_event::PayPreviousReward(call.Player(), EventIdOf(call.now) - 1, *previous);
    }
  }
  if (!reply.groupBattleJson->currentData) return;
  GroupBattleData& running = *reply.groupBattleJson->currentData;
  if (running.mstGroupBattle && running.mstGroupBattle->end_datetime.empty()) {
    const DateTime end = call.now.Date().AddDays(1 - call.now.Day()).AddMonths(1);
    running.mstGroupBattle->end_datetime = end.Format("yyyy/MM/dd HH:mm:ss");
  }
  running.groupBattleInfo = score_event::StandingOf(call.content, call.Player());
}

}  // namespace

// Numbers the months without a gap: July 2019 is 2, December 2019 is 7 and January 2020 is 8. The
// previous event is therefore this number less one, even across a new year.
int EventIdOf(DateTime now) {
  constexpr int kFirstYear = 2019;
  constexpr int kFirstMonth = 7;
  constexpr int kFirstEvent = 2;
  return (now.Year() - kFirstYear) * 12 + now.Month() - kFirstMonth + kFirstEvent;
}

OnlineJson GetOnline(Call& call) {
  Account& player = call.Player();
  // A copy, so that what is filled in for this player stays out of the content that all share.
  OnlineJson reply = call.content.lobby;
  reply.eventId = EventIdOf(call.now);
  // Comes before the coins are copied, because it may pay a reward into the account.
  FillScoreEvent(call, reply);
  reply.coin = player.coin;
  reply.name = player.user.name;
  GrantDailyTickets(call, reply);
  reply.dailyTicket = player.dailyTicket;
  reply.online_video_count = player.onlineVideoCount;
  // A count from an earlier day reads as 0 here, while the account keeps it unchanged.
  reply.online_video_daily_count =
      player.lastOnlineVideoDay == call.now.Date() ? player.onlineVideoDailyCount : 0;
  reply.free_friend_stamp = std::max(reply.free_friend_stamp, player.FreeFriendGamesLeft());
  reply.server_no = call.runningServerNo;
  reply.server_no_result = call.runningServerNo;
  reply.dailyRestTime = call.now.Date().AddDays(1) - call.now;
  FillBlocks(call, reply);
  FillPickUpResult(call, reply);
  // Needs `FillBlocks` to have run, since the bonus takes over the dates written there for the
  // ranked room.
  if (reply.playDayBonus) {
    reply.playDayBonus->start_datetime = reply.Get(RoomType::d).startDateTime;
    reply.playDayBonus->end_datetime = reply.Get(RoomType::d).endDateTime;
  }
  return reply;
}

}  // namespace diraraz::devserver
