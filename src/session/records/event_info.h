// The online event, which pays free coins for playing a number of games within its period.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "base/time_span.h"
#include "session/records/end_time.h"

namespace diraraz {

struct EventReward {
  enum class Item { DailyTicket = 1 };

  int reward_id = 0;
  int need_count = 0;
  Item item_id{};
  int volume = 0;

  // Whether the step pays free coins. No other step is shown.
  bool IsActive() const { return item_id == Item::DailyTicket && volume > 0; }

  static void Fields(auto& self, auto&& visit) {
    visit(self.reward_id, self.need_count, self.item_id, self.volume);
  }
};

struct EventInfo {
  int event_id = 0;
  bool open = false;
  std::string start_datetime;
  std::string end_datetime;
  int count = 0;  // The games played in the event so far.
  std::vector<EventReward> eventRewards;
  std::vector<EventReward> getRewards;  // Those granted with this reply.
  TimeSpan restTime;

  EndTime endTime;

  void SetEndTime() { endTime.SetIn(restTime); }
  float GetRestTime() const { return endTime.SecondsLeft(); }

  static void Fields(auto& self, auto&& visit) {
    visit(self.event_id, self.open, self.start_datetime, self.end_datetime, self.count,
          SkipNil(self.eventRewards), SkipNil(self.getRewards), self.restTime);
  }
};

}  // namespace diraraz
