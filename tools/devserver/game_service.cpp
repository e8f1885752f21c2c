/*
 * Finds a request's action in a fixed table and runs its handler under the service's one mutex,
 * inside an account transaction. A handler works on a `Call`, and the player it leaves there is
 * stored before the transaction's work ends. The room hub's methods skip the table: those that
 * change a player take a copy of the account, change it and store it. Content, accounts and the
 * set of running games share that mutex, so a reply and a game's booking never interleave.
 */
#include "devserver/game_service.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/log.h"
#include "base/record_codec.h"
#include "debug/legacy_ad_json.h"
#include "devserver/call.h"
#include "devserver/score_event.h"

namespace diraraz::devserver {
namespace {

struct Route {
  std::string_view action;
  std::string (*answer)(Call&);
};

template <auto action>
std::string Run(Call& call) {
  return ToBytes(action(call));
}

template <auto member>
std::string Publish(Call& call) {
  // The member is encoded anew at each request, so a change by `EditContent` shows in the next
  // reply.
  return ToBytes(call.content.*member);
}

// For the reports that nobody reads here, and for a list that has no rows.
template <class Reply = Done>
std::string Blank(Call&) {
  return ToBytes(Reply());
}

// The placements in their older form, whose rows name the platform: the developers' record test
// reads it.
std::string GetAdListWithPlatform(Call& call) {
  constexpr int kDesktop = 3;
  std::vector<legacy::AdDto> rows;
  for (const AdDto& row : call.content.ads.adList) {
    rows.push_back({.id = row.id,
                    .platform = kDesktop,
                    .spot = row.spot,
                    .type = row.type,
                    .active = row.active,
                    .percent = row.percent,
                    .reward = row.reward,
                    .language = row.language});
  }
  return ToBytes(legacy::AdJson(std::move(rows)));
}

// The search takes the first exact match from the top, so the order of rows is free, but a
// repeated action would hide its later row.
constexpr Route kRoutes[] = {
    {"Ad/GetAdList", Publish<&Content::ads>},
    {"Ad/GetAdListWithPlatform", GetAdListWithPlatform},
    {"Ad/InsertAdvertisingId", Blank},
    {"Coin/GetLoginBonus", Run<GetLoginBonus>},
    {"Device/CreateChangeCode", Run<CreateChangeCode>},
    {"Device/ExecuteDeviceChange", Run<ExecuteDeviceChange>},
    {"Device/GetUserRestore", Run<GetUserRestore>},
    {"Device/SetRestoreZero", Run<SetRestoreZero>},
    {"General/GetGeneralList", Publish<&Content::general>},
    {"History/InsertDefectReport", Blank},
    {"History/InsertKyokuCPU", Blank},
    {"Incentive/GetIncentiveList", Publish<&Content::incentives>},
    {"InstallReferrer/InsertInstallReferrer", Blank},
    {"Limit/GetLimit", Run<GetLimit>},
    {"Limit/GetLimitRanking", Run<GetLimitRanking>},
    {"Limit/GetLimitRankingRule", Run<GetLimitRankingRule>},
    {"Limit/LimitResult", Run<LimitResult>},
    {"News/GetNews", Publish<&Content::news>},
    {"Online/GetLegalText", Publish<&Content::legalText>},
    {"Online/GetManagerList", Publish<&Content::status>},
    {"Online/GetOnline", Run<GetOnline>},
    {"Online/GetOnlineRecord", Run<GetOnlineRecord>},
    {"Online/GetOnlineRanking", Run<GetOnlineRanking>},
    {"Online/GetUserOnline", Run<GetUserOnline>},
    {"Online/InsertMuteStamp", Blank},
    {"Online/UpdateUserName", Run<UpdateUserName>},
    {"Record/AddRecordRanking", Run<AddRecordRanking>},
    {"Record/GetRecordRanking", Run<GetRecordRanking>},
    {"Record/SetRecordRanking", Run<SetRecordRanking>},
    {"Save/GetUserSave", Run<GetUserSave>},
    {"Save/SetUserSave", Run<SetUserSave>},
    {"Stamp/BuyStamp", Run<BuyStamp>},
    {"Stamp/GetStampList", Run<GetStampList>},
    {"Stamp/MissionBingo", Run<MissionBingo>},
    {"Stamp/MissionClear", Run<MissionClear>},
    {"User/NewLogin", Run<NewLogin>},
    {"User/Register", Run<Register>},
    {"User/UpdateTutorialProgress", Blank},
    {"User/UpdateUserDeleteRequest", Run<UpdateUserDeleteRequest>},
    {"User/UpdateUserReferrer", Run<UpdateUserReferrer>},
    {"Video/GetCoin", Run<GetCoin>},
    {"Video/GetDailyVideoCoin", Run<GetDailyVideoCoin>},
    {"Video/GetMstCoin", Run<GetMstCoin>},
    {"Video/GetOnlineVideoCoin", Run<GetOnlineVideoCoin>},
    {"Video/UseRedo", Run<GetMstCoin>},
    {"Video/UseShuffle", Run<GetMstCoin>},
};

// The text has fifteen positions joined by '$': coins, coins earned, the grades' needs joined by
// ',', grade points, grade points earned, place, points, room name, login bonus, first-game coins,
// the grade-up campaign's days needed, before and after, its percentage and the points it added.
std::string BookGame(const Content& content, RoomType roomType,
                     const GameService::OnlinePlace& place, Account& account) {
  const std::vector<MstGradeDto>& grades = content.lobby.mstGradeDtoList;
  int gradeChange = 0;
  // `GetGrade` gives an index into this list, so an empty list must skip the lookup; the change
  // then stays 0.
  if (!grades.empty()) {
    const MstGradeDto& grade = grades[MstGradeDto::GetGrade(grades, account.gradePoint)];
    const int byPlace[] = {grade.p1, grade.p2, grade.p3, grade.p4};
    // Places outside 1 to 4 take the nearest end: 0 counts as `p1` and 6 as `p4`.
    gradeChange = byPlace[std::clamp(place.place, 1, 4) - 1];
  }
  const int before = account.gradePoint;
  // The sum stops at 0: from 20 points a change of -50 leaves 0, and the text reports -20, the
  // difference to `before`, not the -50.
  account.gradePoint = std::max(0, SaturatingAdd(before, gradeChange));
  // Counted before the rewards are looked up, so a reward with `num` 1 is paid for the first game.
  // The test is for equality: several rows with the same number add up, and a number already
  // passed pays nothing.
  ++account.onlineGames;
  int earned = 0;
  for (const MstPlayIncentiveDto& reward : content.lobby.Get(roomType).inceList) {
    if (reward.num == account.onlineGames) earned = SaturatingAdd(earned, reward.volume);
  }
  account.coin = SaturatingAdd(account.coin, earned);
  score_event::Book(content, account, place.points);
  // Runs after `earned` is settled, so that figure holds the play rewards alone, while the balance
  // in the text is read after this call.
  const std::optional<CoinJson> loginBonus = PayLoginBonus(content, account, DateTime::UtcNow());

  std::vector<std::string> needs;
  for (const MstGradeDto& grade : grades) needs.push_back(std::to_string(grade.need));
  constexpr std::string_view kRoomNames[] = {"ビギナー", "ノーマル", "エキスパート",
                                             "ランクマッチ"};
  // The enum's value is the index into the names, so their order has to follow the enum. A
  // negative value turns into a huge unsigned one and gets the empty name, like one past the end.
  const auto type = static_cast<std::size_t>(roomType);
  const std::string_view roomName = type < std::size(kRoomNames) ? kRoomNames[type] : "";
  return fmt::format("{}${}${}${}${}${}${}${}${}${}${}${}${}${}${}", account.coin, earned,
                     fmt::join(needs, ","), account.gradePoint, account.gradePoint - before,
                     place.place, place.points, roomName, loginBonus ? loginBonus->ToString() : "",
                     0, 0, 0, 0, 0, 0);
}

}  // namespace

Response GameService::Answer(const Request& request) {
  const Route* route = std::ranges::find(kRoutes, request.action, &Route::action);
  if (route == std::end(kRoutes)) return {.status = Response::kNotFound};

  const std::scoped_lock lock(mutex_);
  Response response;
  try {
    accounts_.Transact([&] {
      Call call{request, content_, accounts_};
      if (running_.contains(request.PlayerId())) call.runningServerNo = kHubServerNo;
      response.body = route->answer(call);
      // A handler that throws never reaches this line, and one that leaves no player stores
      // nothing here.
      if (call.player) accounts_.Store(*call.player);
    });
  } catch (const Refusal& refusal) {
    // A refusal is a normal reply: the status keeps its default and the message travels in the
    // body.
    response.body = ToBytes(Done{refusal.what()});
  } catch (const std::exception& error) {
    LogError("{} failed: {}", request.action, error.what());
    // The whole response is replaced, so a body that was set before a failing store isn't sent
    // along with the error.
    response = {.status = Response::kInternalError};
  }
  return response;
}

void GameService::EditContent(const std::function<void(Content&)>& edit) {
  const std::scoped_lock lock(mutex_);
  // The callback runs with the mutex held, and `std::mutex` isn't recursive: it must not call back
  // into this service.
  edit(content_);
}

void GameService::EditAccount(const std::string& generateId,
                              const std::function<void(Account&)>& edit) {
  const std::scoped_lock lock(mutex_);
  Account account = accounts_.Of(generateId);
  // Works on a copy under the lock, so if the callback throws, nothing is stored.
  edit(account);
  accounts_.Store(account);
}

std::vector<std::string> GameService::BookOnlineResult(RoomType roomType,
                                                       const std::vector<OnlinePlace>& places) {
  const std::scoped_lock lock(mutex_);
  std::vector<std::string> texts;
  // One transaction spans all players of the game, and the texts are appended in the order of
  // `places`.
  accounts_.Transact([&] {
    for (const OnlinePlace& place : places) {
      Account account = accounts_.Of(place.generateId);
      texts.push_back(BookGame(content_, roomType, place, account));
      accounts_.Store(account);
    }
  });
  return texts;
}

void GameService::BookOnlineRound(const std::vector<OnlineRound>& rounds, bool gameEnd) {
  const std::scoped_lock lock(mutex_);
  accounts_.Transact([&] {
    for (const OnlineRound& round : rounds) {
      Account account = accounts_.Of(round.generateId);
      account.onlineRecord.Count(gameEnd, round.data);
      accounts_.Store(account);
    }
  });
}

void GameService::ChargeOnlineGame(const std::string& generateId, RoomType roomType,
                                   DateType dateType) {
  const std::scoped_lock lock(mutex_);
  Account account = accounts_.Of(generateId);
  if (account.dailyTicket > 0) {
    --account.dailyTicket;
  } else {
    const std::vector<MstRoomDto>& rooms = content_.lobby.Get(roomType).mstRoomDtoList;
    const auto room = std::ranges::find(rooms, dateType, &MstRoomDto::date_type);
    // No room for this stage means no fee. A balance below the fee goes to 0 rather than negative:
    // 30 coins against a fee of 50 leave 0.
    if (room != rooms.end()) account.coin = std::max(0, account.coin - room->need_coin);
  }
  accounts_.Store(account);
}

int GameService::CountFriendGame(const std::string& generateId) {
  const std::scoped_lock lock(mutex_);
  // Capping before adding lets the count reach one past the free games and no further, which also
  // keeps it from overflowing.
  Account account = accounts_.Of(generateId);
  // Past the free games the count stays where it is.
  account.friendGames = std::min(account.friendGames, Account::kFreeFriendGames) + 1;
  accounts_.Store(account);
  return account.FreeFriendGamesLeft();
}

std::optional<GroupBattleInfo> GameService::GroupBattleInfoOf(const std::string& generateId) {
  const std::scoped_lock lock(mutex_);
  return score_event::StandingOf(content_, accounts_.Of(generateId));
}

int GameService::GradeOf(const std::string& generateId) {
  const std::scoped_lock lock(mutex_);
  return MstGradeDto::GetGrade(content_.lobby.mstGradeDtoList, accounts_.Of(generateId).gradePoint);
}

void GameService::SetGameRunning(const std::string& generateId, bool running) {
  const std::scoped_lock lock(mutex_);
  // A set keeps no count: one `false` ends the mark, however often `true` came before.
  running ? void(running_.insert(generateId)) : void(running_.erase(generateId));
}

int GameService::RunningServerNo(const std::string& generateId) {
  const std::scoped_lock lock(mutex_);
  return running_.contains(generateId) ? kHubServerNo : 0;
}

int GameService::CompleteDeletions() {
  const std::scoped_lock lock(mutex_);
  int count = 0;
  for (Account& account : accounts_.All()) {
    // Only requested deletions move on, so calling this again without new requests returns 0.
    if (account.user.account_status != UserDto::kDeletionRequested) continue;
    account.user.account_status = UserDto::kDeletionDone;
    accounts_.Store(account);
    ++count;
  }
  return count;
}

}  // namespace diraraz::devserver
