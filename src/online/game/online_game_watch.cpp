// The watchful half of the online table: the members' status for the seats, the user's turn times,
// the no-progress countdown, the reconnects that it forces, the reconnecting dialog, and the
// return to the title when the game cannot go on.
#include <fmt/core.h>

#include "base/log.h"
#include "online/game/game_room.h"
#include "online/game/online_table_view.h"
#include "online/online_game_manager.h"
#include "online/online_log.h"
#include "platform/scene/clock.h"
#include "session/online_game_parameter.h"
#include "table/diraraz_manager.h"
#include "table/seats/gauges/life_time_gauge.h"
#include "table/seats/player_controller.h"

namespace diraraz {

std::string OnlineGameManager::ErrorText(int type) {
  switch (type) {
    case kIdleError:
      return "一定時間操作がない為、\nタイトルに戻ります";
    case kGameOverError:
      return "既に終局している為、再開できません\nタイトルに戻ります";
    default:
      return "通信に失敗しました\nタイトルに戻ります";
  }
}

bool OnlineGameManager::ErrorReturning() const { return errorReturning_; }

// The timeout and reconnect watches do nothing while this holds, so neither forces a reconnect or
// an error after the round or the game, or once the return to the title has begun.
bool OnlineGameManager::Stopped() const {
  return director_.IsRoundEnd() || director_.IsGameEnd() || ErrorReturning();
}

// Restarts the countdown and remembers `spot`, which `ErrorReturn` logs if the time runs out. The
// line logged here has it less 500, so 503 is written as T3.
void OnlineGameManager::TimeOutStart(int spot) {
  if (ErrorReturning()) return;
  TimeOutInit();
  timeOutSpot_ = spot;
  if (OnlineGameParameter::Get().ShutdownType == 1) {
    OnlineLog::Add(fmt::format("T{0}", spot - 500), 0, false);
  }
}

// Refills the wait and allows one forced reconnect in the new countdown.
void OnlineGameManager::TimeOutInit() {
  timeOutWait_ = OnlineGameParameter::Get().ClientTimeOut;
  timeOutForceFlag_ = true;
}

// Each tick takes one from the wait: with a `ClientTimeOut` of 60, the sixtieth tick without a
// restart returns to the title.
void OnlineGameManager::TimeOutTick() {
  if (Stopped()) return;
  timeOutWait_ -= 1;
  if (timeOutWait_ <= 0) ErrorReturn(timeOutSpot_, kConnectionError);
}

void OnlineGameManager::ReconnectWatchTick() {
  if (Stopped() || !lastSendCommand_ || !lastSendTime_) return;
  const OnlineGameParameter& parameter = OnlineGameParameter::Get();

  const double seconds = Time::Unscaled() - *lastSendTime_;
  // The command counts as unapplied while the engine still stands at the turn that the command
  // carries.
  const bool unapplied =
      director_.HasEngine() && lastSendCommand_->turn == director_.Engine().Turn();
  // An `FRCommand` of zero or less turns this check off.
  if (unapplied && parameter.FRCommand > 0 && seconds > parameter.FRCommand) {
    room_->ForceReconnect(
        fmt::format("ls send:{} sec:{:.2f}", lastSendCommand_->ToString(), seconds));
  }

  const LifeTimeGauge::Limits& gauge = LifeTimeGauge::RoomLimits();
  const float limit =
      (gauge.onePlayTime + gauge.onePlayUseHaveTime) * parameter.ClientTimeForceReconectRate;
  const float ceiling = std::max(parameter.ClientTimeOut, limit);
  // The time used up is `ceiling - timeOutWait_`. With play times of 5 and 20, a rate of 1.5 and a
  // `ClientTimeOut` of 60, the limit is 37.5 and the ceiling 60, so the reconnect comes once the
  // wait is below 22.5. The flag keeps it to one per countdown.
  if (limit > 0 && timeOutForceFlag_ && ceiling - timeOutWait_ > limit) {
    timeOutForceFlag_ = false;
    room_->ForceReconnect(fmt::format("ls timeout: wait:{:.2f} max:{:.2f} clientTimeOut:{:.2f}",
                                      timeOutWait_, limit, ceiling));
  }
}

// True only when the player's own member is marked `NoResponse`, after the return to the title has
// been asked for. A list that is absent or not of full size proves nothing and gives false.
bool OnlineGameManager::NoResponseCheck(const std::optional<std::vector<RoomMember>>& members) {
  if (!members || members->size() != PlayerCount) return false;
  for (const RoomMember& member : *members) {
    if (member.PlayerId != director_.PlayerId()) continue;
    if (member.gameStatus && member.gameStatus->connectType == ConnectType::NoResponse) {
      ErrorReturn(100, kIdleError);
      return true;
    }
    return false;
  }
  return false;
}

void OnlineGameManager::LifeTimeUpdate(const std::optional<std::vector<RoomMember>>& members) {
  if (!members || members->size() != PlayerCount || !director_.HasEngine()) return;
  for (int id = 0; id < PlayerCount; ++id) {
    const RoomMember* found = nullptr;
    int count = 0;
    for (const RoomMember& member : *members) {
      if (member.PlayerId == id) {
        found = &member;
        ++count;
      }
    }
    // Each id must occur exactly once. A missing or doubled one leaves its seat as it was, and the
    // other seats are still updated.
    if (count != 1) {
      LogFolded(LogLevel::Error, "hub.member_list", "LifeTimeUpdate unknown id = {0} count = {1}",
                id, count);
      continue;
    }
    PlayerControllerBase* seat = SeatOf(id);
    if (!seat) continue;
    seat->OnlineInfo().SetUpdate(*found);
    seat->SetUpdate(*found);
    // What follows is for the player's own status alone: it drives the reconnecting dialog and the
    // turn time.
    if (id != director_.PlayerId() || !found->gameStatus) continue;

    statusConnectSubject_.Request([this, connected = found->gameStatus->IsConnect()] {
      statusConnect_ = connected;
      ReconnectDialogUpdate();
    });
    IntentionalDelayCheck(*found->gameStatus);
  }
}

// The first status off the turn logs the time since the stored start and clears it, so the ones
// after it log nothing.
void OnlineGameManager::IntentionalDelayCheck(const GameStatus& gameStatus) {
  if (gameStatus.isMyTurn) {
    thisTurnStartTime_ = Time::Unscaled();
  } else if (thisTurnStartTime_) {
    OnlineLog::AddUseTime(static_cast<float>(Time::Unscaled() - *thisTurnStartTime_));
    thisTurnStartTime_.reset();
  }
}

void OnlineGameManager::OnDisconnected(int type) {
  switch (static_cast<Room::DisconnectType>(type)) {
    case Room::DisconnectType::Reconnect:
      OnlineLog::Add("disconnectedSubject type:Reconnect");
      // Once the game is over nothing reconnects, and a dialog would stay over the result.
      if (!director_.IsGameEnd() && room_->AutoReconnecting()) ReconnectWaitChenge(true);
      break;
    case Room::DisconnectType::CheckAliveFalse:
      break;
    case Room::DisconnectType::Error:
      ErrorReturn(15, kGameOverError);
      break;
    case Room::DisconnectType::CheckAliveDelay:
      room_->ForceReconnect("CheckAliveDelay " +
                            room_->LastCheckAliveDate().Format("yyyy/MM/dd HH:mm:ss"));
      break;
  }
}

void OnlineGameManager::OnReconnected(int x) {
  OnlineLog::Add(fmt::format("reconnectedSubject x:{}", x));
  ReconnectWaitChenge(false);
  if (director_.HasEngine()) director_.ControlPlayer().OnlineReconnectAction();
}

// Stops a running wait first, so at most one runs, and a reconnect within `ReconnectDialogWait`
// seconds keeps the dialog from opening.
void OnlineGameManager::ReconnectWaitChenge(bool v) {
  reconnectWait_.Stop();
  reconnectWait_ = {};
  if (v) {
    reconnectWait_ = StartRoutine(ReconnectWait());
  } else if (view_) {
    view_->reconnectWaitDialog.Close();
  }
}

Routine OnlineGameManager::ReconnectWait() {
  co_await RealSeconds(OnlineGameParameter::Get().ReconnectDialogWait);
  // Checked after the wait, since the game may have ended in the meantime.
  if (!director_.IsGameEnd()) View().reconnectWaitDialog.Open();
}

void OnlineGameManager::OnNetworkChange(int from, int to) {
  const auto before = static_cast<NetworkReachability>(from);
  const auto after = static_cast<NetworkReachability>(to);
  const std::string line = fmt::format("{}　→　{}", OnlineLog::NetworkReachabilityJp(before),
                                       OnlineLog::NetworkReachabilityJp(after));
  View().networkChengeText.SetText(line);
  View().networkChengeText.SetActive(true);
  OnlineLog::Add(line);
  using enum NetworkReachability;
  // Only a direct change between the local network and the carrier's counts; losing the network
  // altogether does not.
  const bool switches =
      (before == ReachableViaLocalAreaNetwork && after == ReachableViaCarrierDataNetwork) ||
      (before == ReachableViaCarrierDataNetwork && after == ReachableViaLocalAreaNetwork);
  if (switches) OnlineLog::AddWifiDisconnectCount();
}

// The first error wins: later ones return here, so the text on show and the one `ReturnTitle`
// routine belong to it.
void OnlineGameManager::ErrorReturn(int spot, int type) {
  if (director_.IsGameEnd() || ErrorReturning()) return;
  const std::string text = ErrorText(type);
  View().onlineErrorText.SetText(text);
  // A failure while the log is gathered must not keep the player from the title, so it is caught
  // and logged instead.
  try {
    OnlineLog::Add(text);
    OnlineLog::Add(fmt::format("{0}:{1} {2}:{3}", "spot", spot, "type", type));
    OnlineLog::Add(fmt::format("{0}:{1}", "timeOutWait", timeOutWait_));
    OnlineLog::Add(OnlineLog::NetworkReachabilityJp(Reachability::Current()));
    OnlineLog::Add(director_.HasEngine() ? director_.resumeSave.GetReproductionString(true) : "");
  } catch (const std::exception& error) {
    OnlineLog::Add(std::string("ErrorReturn e:") + error.what());
  }
  errorReturning_ = true;
  View().onlineErrorReturnDialog.Open();
  StartRoutine(ReturnTitle(ReturnTitleWait));
}

Routine OnlineGameManager::ReturnTitle(double wait) {
  if (director_.IsGameEnd()) co_return;
  co_await RealSeconds(wait);
  TableExits::Title();
}

}  // namespace diraraz
