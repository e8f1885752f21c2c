// Stands in for the operator's game server: a request goes in, and an encoded record comes out.
// Any thread may use it.
#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "devserver/accounts.h"
#include "devserver/content.h"
#include "devserver/request.h"
#include "engine/round_end_player_data.h"
#include "foundation/save/room_type.h"

namespace diraraz::devserver {

class GameService {
 public:
  explicit GameService(const std::string& dataFolder) : accounts_(dataFolder) {}

  Response Answer(const Request& request);

  // What an operator would do from the outside.
  void EditContent(const std::function<void(Content&)>& edit);
  void EditAccount(const std::string& generateId, const std::function<void(Account&)>& edit);

  // The room hub's side. A player's place in a finished ranked game, by total points from 1.
  struct OnlinePlace {
    std::string generateId;
    int place = 0;
    int points = 0;
  };
  static constexpr int kHubServerNo = 1;

  // Books the grade points and play rewards of a finished ranked game, and returns for each player,
  // in the same order, the result text that the hub sends.
  std::vector<std::string> BookOnlineResult(RoomType roomType,
                                            const std::vector<OnlinePlace>& places);

  // Counts a finished round of a ranked game, and with `gameEnd` the game, into each player's
  // online record.
  struct OnlineRound {
    std::string generateId;
    RoundEndPlayerData data;
  };
  void BookOnlineRound(const std::vector<OnlineRound>& rounds, bool gameEnd);

  // Pays for a ranked game as it starts: with a free coin while the player holds one, else with the
  // fee of the stage's room. The app never pays by itself.
  void ChargeOnlineGame(const std::string& generateId, RoomType roomType, DateType dateType);

  // Counts a finished friend game of the player's, and returns the friend games with free stamps
  // that are left after it (`Account::FreeFriendGamesLeft`).
  int CountFriendGame(const std::string& generateId);

  // The player's standing in the running score event, as a game's result tells it.
  std::optional<GroupBattleInfo> GroupBattleInfoOf(const std::string& generateId);

  // The player's grade, from the grade points.
  int GradeOf(const std::string& generateId);

  // The hub's number while a game of the player's runs there, and 0 otherwise.
  void SetGameRunning(const std::string& generateId, bool running);
  int RunningServerNo(const std::string& generateId);

  // Carries out every deletion that has been requested, and returns how many there were.
  int CompleteDeletions();

 private:
  std::mutex mutex_;
  Content content_ = Content::Samples();
  Accounts accounts_;
  std::set<std::string, std::less<>> running_;
};

}  // namespace diraraz::devserver
