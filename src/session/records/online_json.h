// The lobby record: all that the online homes learn from the server each time they open.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "base/time_span.h"
#include "foundation/save/room_type.h"
#include "session/records/end_time.h"
#include "session/records/event_info.h"
#include "session/records/group_battle_json.h"
#include "session/records/message_pack_object_base.h"
#include "session/records/mst_grade_dto.h"
#include "session/records/mst_play_incentive_dto.h"
#include "session/records/mst_room_dto.h"

namespace diraraz {

struct OnlineJson : MessagePackObjectBase {
  // The player's standing in one kind of public room during its current period.
  struct OnlineInfo {
    TimeSpan restTime;
    std::string startDateTime;
    std::string endDateTime;
    int kyokuMin = 0;  // The games that it takes to enter the ranking.
    int grade = 0;
    std::vector<MstRoomDto> mstRoomDtoList;
    int pt = -1;   // This period's pick-up ranking, or -1.
    int lpt = -1;  // The last period's.
    int lc = 0;    // 1 while the result of the last period's is yet to be shown.
    int playCount = 0;
    std::vector<MstPlayIncentiveDto> inceList;
    int getInce = 0;  // Which of those this reply granted, counted from 1.
    DateType dateType = DateType::First;

    EndTime endTime;

    void SetEndTime() { endTime.SetIn(restTime); }
    float GetRestTime() const { return endTime.SecondsLeft(); }

    static void Fields(auto& self, auto&& visit) {
      visit(self.restTime, self.startDateTime, self.endDateTime, self.kyokuMin, self.grade,
            SkipNil(self.mstRoomDtoList), self.pt, self.lpt, self.lc, self.playCount,
            SkipNil(self.inceList), self.getInce, self.dateType);
    }
  };

  // The grade-up campaign: within a range of grades, whoever has played on `day_need` days gets
  // `bonus` percent of the grade points for a first place.
  struct PlayDayBonus {
    int min_grade = 0;
    int max_grade = 0;
    int bonus = 0;
    int day_need = 0;
    std::string start_datetime;
    std::string end_datetime;
    int day_count = 0;

    // A percentage as a factor: 150 gives "１.５" and 200 gives "２".
    static std::string GetBonusRateString(int bonus);

    static void Fields(auto& self, auto&& visit) {
      visit(self.min_grade, self.max_grade, self.bonus, self.day_need, self.start_datetime,
            self.end_datetime, self.day_count);
    }
  };

  // A video pays `volume` coins while the player has watched fewer than `max_count`.
  struct MstOnlineVideoDto {
    int max_count = 0;
    int volume = 0;

    static void Fields(auto& self, auto&& visit) { visit(self.max_count, self.volume); }
  };

  int eventId = 0;
  int coin = 0;
  std::string name;
  int dailyTicket = 0;  // Free coins, each of which pays for one game.
  int dailyTicketMax = 0;
  // Indexed by room type, so a nil block keeps its place. Read it through `Get`.
  std::vector<std::optional<OnlineInfo>> infoList;
  int server_no = 0;         // Where a game of the player's is still running, or 0.
  int server_no_result = 0;  // Where the result of the last game can still be fetched, or 0.
  std::vector<MstGradeDto> mstGradeDtoList;
  int getDailyTicket = 0;  // 1 when this reply granted the day's free coins.
  int friendServerNo = 0;
  float daily_coin_video = 0;  // What a video multiplies today's login bonus by.
  int ban = 0;
  int ban_name_check = 0;     // 1 when the player has to choose another name.
  int free_friend_stamp = 0;  // The friend games left in which every stamp is free.
  std::optional<PlayDayBonus> playDayBonus;
  std::optional<EventInfo> eventInfo;
  int online_video_count = 0;
  int online_video_daily_count = 0;
  std::vector<MstOnlineVideoDto> onlineVideoList;
  int onlineVideoDailyMax = 0;
  TimeSpan dailyRestTime;  // Until today's count of videos starts again.
  std::optional<GroupBattleJson> groupBattleJson;

  EndTime onlineVideoEndTime;

  // Starts the countdowns and stores the rules of the public room. To be called once, on arrival.
  void Init();

  // The block of a room type, or a blank one when the reply has none.
  const OnlineInfo& Get(RoomType roomType) const;

  // Whether videos still pay, and whether one may be watched today.
  bool OnlineVideoActive() const;
  bool OnlineVideoVideoWatchActive() const;
  float GetOnlineVideoEndTime() const { return onlineVideoEndTime.SecondsLeft(); }

  static void Fields(auto& self, auto&& visit) {
    visit(self.error, self.eventId, self.coin, self.name, self.dailyTicket, self.dailyTicketMax,
          kUnusedKey, self.infoList, self.server_no, self.server_no_result,
          SkipNil(self.mstGradeDtoList), self.getDailyTicket, self.friendServerNo,
          self.daily_coin_video, self.ban, self.ban_name_check, self.free_friend_stamp,
          self.playDayBonus, self.eventInfo, self.online_video_count, self.online_video_daily_count,
          SkipNil(self.onlineVideoList), self.onlineVideoDailyMax, self.dailyRestTime,
          self.groupBattleJson, kUnusedKey);
  }
};

}  // namespace diraraz
