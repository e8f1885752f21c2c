#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "records/record_ranking/tbl_record_ranking_dto.h"
#include "server/takeover/save_json.h"
#include "server/user_dto.h"
#include "session/record_content.h"

namespace diraraz::devserver {

// All that the server knows of one player. Times are UTC.
struct Account {
  int number = 0;  // The key of its row, which stays when a takeover changes the player's id.
  UserDto user;

  std::optional<TblUserSaveDto> save;
  std::string saveVersion;  // Of the app that uploaded it.
  bool restorePending = false;

  std::string takeoverCode;
  std::string takeoverPassword;
  DateTime takeoverExpiry;

  int coin = 0;
  int loginCount = 0;
  DateTime lastBonusDay;  // The last day counted in `loginCount`.
  DateTime lastDoubledDay;
  DateTime nextVideo;

  // The score attack.
  int games = 0;
  int bestScore = 0;
  std::string bestRule;

  // Online play. The lobby grants the day's free coins at the first visit of a day.
  int gradePoint = 0;  // Earned in all, across the grades.
  int onlineGames = 0;
  int dailyTicket = 0;
  DateTime lastTicketDay;

  // The score-attack event of `games` and `bestScore`, and the last event whose reward was given.
  int limitEvent = 0;
  int limitRewardedEvent = 0;
  // The points of the best games in the running score event, highest first.
  std::vector<int> eventScores;
  // The best of the score-attack event played before `limitEvent`, which that event still ranks.
  int previousLimitEvent = 0;
  int previousBestScore = 0;
  std::string previousBestRule;

  // The friend games played. The first lends the stamps for free for the next
  // `kFreeFriendGames` friend games.
  int friendGames = 0;
  static constexpr int kFreeFriendGames = 3;
  int FreeFriendGamesLeft() const {
    return friendGames == 0 ? 0 : std::max(0, kFreeFriendGames + 1 - friendGames);
  }

  // The record ranking: the totals of single play that the app uploaded, and the sums of the rounds
  // that it sent in the month `recordMonth` (the year times 12 plus the month). Names stay empty.
  std::optional<TblRecordRankingDto> recordTotals;
  TblRecordRankingDto recordRounds;
  int recordMonth = 0;

  // The counters of the player's ranked online games, which the records show.
  RecordCounters onlineRecord;

  // The result of the last period's pick-up ranking in one room type, which waits to be announced
  // with the reward of its rank.
  bool pickUpResultPending = false;
  int pickUpResultRoom = 0;
  int pickUpResultRank = 0;

  // The last day whose login bonus was paid, with the result of its first online game.
  DateTime lastOnlineBonusDay;

  // The videos of the online home: in all, which chooses the tier, and on the day of the last.
  int onlineVideoCount = 0;
  int onlineVideoDailyCount = 0;
  DateTime lastOnlineVideoDay;

  // The stamps owned, as the shop's words: bit (id - 1) % 32 of word (id - 1) / 32.
  std::vector<int> stampWords;

  // The mission card rewards paid: the beginner card's, and the number of the bingo card's lines.
  bool beginnerRewardPaid = false;
  int bingoLinesPaid = 0;

  // The last score event whose reward was paid.
  int rewardedScoreEvent = 0;
  // The points of the best games in the score event before the running one, highest first; empty
  // when the player did not play in it.
  std::vector<int> previousEventScores;

  // New fields go last, so that stored accounts stay readable.
  static void Fields(auto& self, auto&& visit) {
    visit(self.user, self.save, self.saveVersion, self.restorePending, self.takeoverCode,
          self.takeoverPassword, self.takeoverExpiry, self.coin, self.loginCount, self.lastBonusDay,
          self.lastDoubledDay, self.nextVideo, self.games, self.bestScore, self.bestRule,
          self.gradePoint, self.onlineGames, self.dailyTicket, self.lastTicketDay, self.limitEvent,
          self.limitRewardedEvent, self.eventScores, self.previousLimitEvent,
          self.previousBestScore, self.previousBestRule, self.friendGames, self.recordTotals,
          self.recordRounds, self.recordMonth, self.onlineRecord.values, self.pickUpResultPending,
          self.pickUpResultRoom, self.pickUpResultRank, self.lastOnlineBonusDay,
          self.onlineVideoCount, self.onlineVideoDailyCount, self.lastOnlineVideoDay,
          self.stampWords, self.beginnerRewardPaid, self.bingoLinesPaid, self.rewardedScoreEvent,
          self.previousEventScores);
  }
};

}  // namespace diraraz::devserver
