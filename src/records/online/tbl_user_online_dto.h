/*
 * Holds one row of plain statistics with no behaviour beyond a visitor hook. Fields hands the
 * members to a visitor in a single call, so code that reads or writes a row needs no list of its
 * own. Of these values the profile dialog reads the grade, its points and the name directly, and
 * passes the whole row on for the ranking figures.
 */
#pragma once

#include <string>

#include "base/date_time.h"

namespace diraraz {

// A player's online statistics, as the server keeps them.
struct TblUserOnlineDto {
  int user_id = 0;
  int platform = 0;
  std::string name;
  std::string language;
  int coin = 0;
  int online_id = 0;
  int online_id_sub = 0;
  // The profile dialog uses this as an index into the lobby record's list of grades, and treats a
  // negative value as 0.
  int grade = 0;
  // Measured against the need of the current grade: 30 points with a need of 120 fill a quarter of
  // the profile's meter.
  int grade_point = 0;
  int rank = 0;
  int kyoku = 0;  // Games.
  int round_num = 0;
  int play_day = 0;
  int disconnect = 0;
  int total_rank = 0;
  int total_kyoku = 0;
  int total_round_num = 0;
  int total_play_day = 0;
  int total_disconnect = 0;
  int total_tensu = 0;  // Points.
  int total_top = 0;
  int total_second = 0;
  int total_third = 0;
  int total_fourth = 0;
  int total_rentai = 0;  // Games finished first or second.
  int total_greatmillionaire = 0;
  int total_millionaire = 0;
  int total_poor = 0;
  int total_greatpoor = 0;
  int total_millionaire_or_more = 0;
  int rank_in = 0;
  int now_winning = 0;  // Games won in a row.
  int max_winning = 0;
  int max_tensu = 0;
  float average_top = 0;  // This and the other rates are fractions of 1.
  float average_rentai = 0;
  float average_rank = 0;
  float average_tensu = 0;
  float average_greatmillionaire = 0;
  int total_battle_count = 0;
  int total_play_time = 0;
  DateTime play_date;
  DateTime update_date;
  DateTime update_datetime;
  DateTime insert_date;
  DateTime insert_datetime;

  // Taking self as auto& lets one list serve both const and mutable rows.
  static void Fields(auto& self, auto&& visit) {
    // The visitor gets bare references without names, in the order of declaration. A visitor that
    // works by position depends on that order, so a new member has to be added here as well, at
    // the place its counterpart expects.
    visit(self.user_id, self.platform, self.name, self.language, self.coin, self.online_id,
          self.online_id_sub, self.grade, self.grade_point, self.rank, self.kyoku, self.round_num,
          self.play_day, self.disconnect, self.total_rank, self.total_kyoku, self.total_round_num,
          self.total_play_day, self.total_disconnect, self.total_tensu, self.total_top,
          self.total_second, self.total_third, self.total_fourth, self.total_rentai,
          self.total_greatmillionaire, self.total_millionaire, self.total_poor,
          self.total_greatpoor, self.total_millionaire_or_more, self.rank_in, self.now_winning,
          self.max_winning, self.max_tensu, self.average_top, self.average_rentai,
          self.average_rank, self.average_tensu, self.average_greatmillionaire,
          self.total_battle_count, self.total_play_time, self.play_date, self.update_date,
          self.update_datetime, self.insert_date, self.insert_datetime);
  }
};

}  // namespace diraraz
