#include "devserver/game_service.h"

#include <algorithm>

#include "base/log.h"
#include "base/record_codec.h"
#include "devserver/call.h"
#include "economy/stamps/stamp_json.h"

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
  return ToBytes(call.content.*member);
}

// For the reports that nobody reads here, and for a list that has no rows.
template <class Reply = Done>
std::string Blank(Call&) {
  return ToBytes(Reply());
}

constexpr Route kRoutes[] = {
    {"Ad/GetAdList", Publish<&Content::ads>},
    {"Ad/InsertAdvertisingId", Blank},
    {"Coin/GetLoginBonus", Run<GetLoginBonus>},
    {"Device/CreateChangeCode", Run<CreateChangeCode>},
    {"Device/ExecuteDeviceChange", Run<ExecuteDeviceChange>},
    {"Device/GetUserRestore", Run<GetUserRestore>},
    {"Device/SetRestoreZero", Run<SetRestoreZero>},
    {"General/GetGeneralList", Publish<&Content::general>},
    {"History/InsertDefectReport", Blank},
    {"History/InsertKyokuCPU", Blank},
    {"InstallReferrer/InsertInstallReferrer", Blank},
    {"Limit/GetLimit", Run<GetLimit>},
    {"Limit/GetLimitRanking", Run<GetLimitRanking>},
    {"Limit/GetLimitRankingRule", Run<GetLimitRankingRule>},
    {"Limit/LimitResult", Run<LimitResult>},
    {"News/GetNews", Publish<&Content::news>},
    {"Online/GetLegalText", Publish<&Content::legalText>},
    {"Online/GetManagerList", Publish<&Content::status>},
    {"Online/GetOnline", Run<GetOnline>},
    {"Online/UpdateUserName", Run<UpdateUserName>},
    {"Save/GetUserSave", Run<GetUserSave>},
    {"Save/SetUserSave", Run<SetUserSave>},
    {"Stamp/GetStampList", Blank<StampJson>},
    {"User/NewLogin", Run<NewLogin>},
    {"User/Register", Run<Register>},
    {"User/UpdateTutorialProgress", Blank},
    {"User/UpdateUserDeleteRequest", Run<UpdateUserDeleteRequest>},
    {"User/UpdateUserReferrer", Run<UpdateUserReferrer>},
    {"Video/GetCoin", Run<GetCoin>},
    {"Video/GetDailyVideoCoin", Run<GetDailyVideoCoin>},
    {"Video/GetMstCoin", Run<GetMstCoin>},
    {"Video/UseRedo", Run<GetMstCoin>},
    {"Video/UseShuffle", Run<GetMstCoin>},
};

}  // namespace

Response GameService::Answer(const Request& request) {
  const Route* route = std::ranges::find(kRoutes, request.action, &Route::action);
  if (route == std::end(kRoutes)) return {.status = Response::kNotFound};

  const std::scoped_lock lock(mutex_);
  Response response;
  try {
    accounts_.Transact([&] {
      Call call{request, content_, accounts_};
      response.body = route->answer(call);
      if (call.player) accounts_.Store(*call.player);
    });
  } catch (const Refusal& refusal) {
    response.body = ToBytes(Done{refusal.what()});
  } catch (const std::exception& error) {
    LogError("{} failed: {}", request.action, error.what());
    response = {.status = Response::kInternalError};
  }
  return response;
}

void GameService::EditContent(const std::function<void(Content&)>& edit) {
  const std::scoped_lock lock(mutex_);
  edit(content_);
}

void GameService::EditAccount(const std::string& generateId,
                              const std::function<void(Account&)>& edit) {
  const std::scoped_lock lock(mutex_);
  Account account = accounts_.Of(generateId);
  edit(account);
  accounts_.Store(account);
}

int GameService::CompleteDeletions() {
  const std::scoped_lock lock(mutex_);
  int count = 0;
  for (Account& account : accounts_.All()) {
    if (account.user.account_status != UserDto::kDeletionRequested) continue;
    account.user.account_status = UserDto::kDeletionDone;
    accounts_.Store(account);
    ++count;
  }
  return count;
}

}  // namespace diraraz::devserver
