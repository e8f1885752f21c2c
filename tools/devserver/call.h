// What an action works with, and the actions themselves.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "devserver/accounts.h"
#include "devserver/content.h"
#include "devserver/request.h"
#include "economy/missions/mission_bingo_json.h"
#include "lobby/limit/limit_ranking_json.h"
#include "lobby/limit/limit_result_json.h"
#include "records/online/online_ranking_json.h"
#include "records/online/user_online_json.h"
#include "records/record_ranking/tbl_record_ranking_dto.h"
#include "records/records/record_json.h"
#include "server/takeover/device_change_json.h"
#include "session/stamps/stamp_json.h"

namespace diraraz::devserver {

// Ends an action. Nothing of it is stored, and the text becomes the reply's `error`.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Call {
  // The caller's account, which is stored when the action returns. Refuses a call without an id.
  Account& Player() {
    if (!player && request.PlayerId().empty()) throw Refusal("no player id");
    if (!player) player = accounts.Of(request.PlayerId());
    return *player;
  }

  const Request& request;
  const Content& content;
  Accounts& accounts;
  DateTime now = DateTime::UtcNow();
  std::optional<Account> player = std::nullopt;
  int runningServerNo = 0;  // The room server of a game of the caller's that still runs, or 0.
};

using Done = MessagePackObjectBase;

// account_actions.cpp
UserMpo Register(Call& call);
UserMpo NewLogin(Call& call);
Done UpdateUserName(Call& call);
Done UpdateUserReferrer(Call& call);
Done UpdateUserDeleteRequest(Call& call);
Done SetUserSave(Call& call);
SaveJson GetUserSave(Call& call);
RestoreJson GetUserRestore(Call& call);
Done SetRestoreZero(Call& call);
DeviceChangeJson CreateChangeCode(Call& call);
DeviceChangeJson ExecuteDeviceChange(Call& call);

// play_actions.cpp
// The day's login bonus is paid where it is shown, with the result of the day's first online game.
// The title's call counts the day among the login days, which grants the bonus, and pays nothing.
CoinJson GetLoginBonus(Call& call);
// Pays the bonus of `now`'s day, counting the day first where the title has not, unless it has been
// paid: then there is no record.
std::optional<CoinJson> PayLoginBonus(const Content& content, Account& player, DateTime now);
VideoJson GetOnlineVideoCoin(Call& call);
VideoJson GetMstCoin(Call& call);
VideoJson GetCoin(Call& call);
VideoJson GetDailyVideoCoin(Call& call);
LimitJson GetLimit(Call& call);
LimitResultJson LimitResult(Call& call);
LimitRankingJson GetLimitRanking(Call& call);
LimitRankingOneJson GetLimitRankingRule(Call& call);

// record_ranking_actions.cpp
Done SetRecordRanking(Call& call);
Done AddRecordRanking(Call& call);
RecordRankingJson GetRecordRanking(Call& call);

// stamp_actions.cpp
StampJson GetStampList(Call& call);
StampJson BuyStamp(Call& call);
Done MissionClear(Call& call);
MissionBingoJson MissionBingo(Call& call);
// lobby_actions.cpp
OnlineJson GetOnline(Call& call);
// record_actions.cpp
RecordJson GetOnlineRecord(Call& call);
// The monthly ranking event of a moment: 2 in July 2019, and one more each month.
int EventIdOf(DateTime now);

// ranking_actions.cpp
OnlineRankingJson GetOnlineRanking(Call& call);
// The pick-up rankings of the sample lobby, this period's and the last one's.
void SampleRankingKinds(OnlineJson& lobby);
// Marks the room whose last pick-up result waits for the player.
void FillPickUpResult(Call& call, OnlineJson& reply);

// profile_actions.cpp
UserOnlineJson GetUserOnline(Call& call);

}  // namespace diraraz::devserver
