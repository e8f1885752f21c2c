// What the server tells every player alike. It begins as the samples in content.cpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/coins/coin_json.h"
#include "economy/coins/video_json.h"
#include "economy/incentives/incentive_json.h"
#include "lobby/limit/limit_json.h"
#include "lobby/limit/limit_ranking_json.h"
#include "records/record_ranking/tbl_record_ranking_dto.h"
#include "server/config/general_json.h"
#include "server/legal/legal_text_json.h"
#include "server/news/news_json.h"
#include "server/status/mst_manager_json.h"
#include "services/ads/ad_json.h"
#include "session/records/mst_grade_dto.h"
#include "session/records/mst_play_incentive_dto.h"
#include "session/records/online_json.h"

namespace diraraz::devserver {

// Another player in the score attack's rankings, with the rules behind the scores.
struct ScoreAttackRival {
  int userId = 0;
  std::string name;
  int points = 0;          // In the running event.
  int previousPoints = 0;  // In the event before; 0 leaves the rival out of it.
  std::string rule;        // A `RuleSet` in text form.
};

// Another player of single play in the record ranking: the sums of this month and of all time.
struct RecordRankingRival {
  TblRecordRankingDto month;
  TblRecordRankingDto total;
};

struct Content {
  static Content Samples();
  // 130 rivals, a few of them with markup or the record separators in their names.
  static std::vector<RecordRankingRival> SampleRecordRankingRivals();  // record_ranking_actions.cpp
  static OnlineJson SampleLobby();                                     // lobby_content.cpp
  // A running score event with a group of rivals, and the previous one with its group and rewards,
  // where only the players who played in it find themselves.
  static GroupBattleJson SampleScoreEvent();  // lobby_content.cpp
  // One open room of every kind on server 1 and nothing else: for clients that take a seat
  // without loading the lobby.
  static OnlineJson OneRoomLobby();  // lobby_content.cpp
  // One record for the title's spot: from the third run on, at every fifth run until the player
  // accepts it.
  static IncentiveDto SampleIncentive();

  // A row of the remote configuration, which is added when there is none.
  GeneralDto& Row(GeneralId id);

  // These set the status of every mode of online play. The samples have its buttons switched off.
  void OpenOnline();
  void StartMaintenance(std::string_view message);
  void Sleep(float seconds, std::string_view message);
  void RequireVersion(std::string_view version, std::string_view message, std::string_view link);
  void BanFor(int seconds) { status.punishmentSec = seconds; }

  GeneralJson general;
  MstManagerJson status;
  NewsJson news;
  IncentiveJson incentives;
  LegalTextJson legalText;
  AdJson ads = AdJson::Default();
  LimitJson scoreAttack;
  std::vector<ScoreAttackRival> scoreAttackRivals;
  std::vector<MstLimitRankingReward> scoreAttackRewards;  // By rank range, the best first.
  // A new event of the score attack begins: the running one becomes the event before.
  void NextScoreAttack() { ++scoreAttack.eventId; }
  // The rooms, grades and rewards of online play, which every lobby reply starts from.
  OnlineJson lobby = SampleLobby();
  std::vector<LoginBonusDto> loginBonuses;
  MstVideoCoinDto titleVideo;
  std::vector<int> coinsByRank;  // For a single game, from the first place down.
  // The record ranking ranks by a statistic of the day, unless this names one.
  std::optional<int> recordRankingType;
  std::vector<RecordRankingRival> recordRankingRivals = SampleRecordRankingRivals();
};

}  // namespace diraraz::devserver
