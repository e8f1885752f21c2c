/*
 * Connects the table to a game room: the player's moves go out, and the room's packs, acts,
 * results and connection changes come in. Init subscribes and asks for a pack; packs and acts are
 * queued and run in order by Update. The first pack sets up the round, and later ones bring missed
 * moves or restart the table when the round has changed. Received moves wait in
 * receiveCommandList_, from which a routine feeds the engine. How far the engine trails that list
 * decides whether the table is late, and while the reconnect filter shows, the player's moves are
 * not sent.
 */
#include "online/online_game_manager.h"

#include <fmt/core.h>

#include "base/log.h"
#include "foundation/rules/friend_room.h"
#include "foundation/save/save_data.h"
#include "online/game/game_room.h"
#include "online/game/online_table_view.h"
#include "online/online_log.h"
#include "online/records/contract.h"
#include "platform/scene/app_state.h"
#include "platform/scene/clock.h"
#include "platform/scene/main_thread.h"
#include "platform/store/prefs.h"
#include "session/online_game_parameter.h"
#include "shell/support/report/defect_report_manager.h"
#include "table/diraraz_manager.h"
#include "table/seats/gauges/life_time_gauge.h"
#include "table/seats/player_controller.h"
#include "table/table_parts.h"

namespace diraraz {
namespace {

constexpr double kFirstReadyDelay = 0.5;
constexpr double kEarlyActPoll = 0.1;
constexpr double kNextKyokuWaitRetry = 2;
// Seconds added to the wait count for each pack that says to wait. It equals the retry delay
// above, so that the count follows the time waited; change both together.
constexpr float kNextKyokuWaitStep = 2;
constexpr double kReadyCallWindow = 3;
constexpr int kCaughtUpTurns = 1;
// With the engine at turn 10, a highest received turn of 11 or less is caught up, and 14 or more
// is late. At 12 or 13 the state stays as it was, which keeps the filter from flickering around a
// single limit.
constexpr int kLateTurns = 3;

struct OnlineGameState {
  bool active = false;
  bool late = false;
  std::string lastRoomId;
  std::optional<OnlineResult> result;
};

OnlineGameState& State() { return AppState<OnlineGameState>(); }

std::string StampMuteKey(int playerId) { return fmt::format("StampMutePlayerSave{}", playerId); }

// An absent part of a pack or broadcast counts as empty.
const std::vector<Command>& MovesOf(const GamePack& pack) {
  // Static because a reference to it is returned; a local one would be gone when the caller reads
  // it.
  static const std::vector<Command> kNone;
  return pack.kyokuInit ? pack.kyokuInit->reproductionData : kNone;
}

}  // namespace

OnlineGameManager::OnlineGameManager(const ui::Node& place, DirarazManager& director)
    : Singleton(this),
      director_(director),
      place_(place),
      statusConnectSubject_(OnlineGameParameter::Get().connectStateThrottleTime) {}

// The late flag outlives the table, so it is cleared here; otherwise it would still read late with
// no table open.
OnlineGameManager::~OnlineGameManager() { SetLate(false); }

// Builds the view on first use. ReconnectDialogUpdate and SetRoundEndFilter check view_ before
// hiding, so that they do not build a view just to hide part of it.
OnlineTableView& OnlineGameManager::View() {
  if (!view_) view_ = std::make_unique<OnlineTableView>(place_);
  return *view_;
}

void OnlineGameManager::Init() {
  room_ = GameRoom::Get();
  if (!director_.OnlineMode() || !room_) {
    SetEnabled(false);
    return;
  }
  View().initFilter.SetActive(true);
  SetOnlineResult({});
  // A copy, because Shukyoku empties the saved id and its delay report still has to name the room.
  SetLastRoomID(SaveData::RoomIdSave.Get());
  room_->SetAutoReconnecting(true);
  // The round's end counts the game by it, before the room's result may have come.
  director_.roundEndSequence.roomType = room_->GetRoomType();

  Subscribe(*room_);
  director_.ControlPlayer().actionSend.Subscribe(
      *this, [this](const Command& command, bool sub) { ActionSend(command, sub); });
  TimeOutStart(501);
  After(*this, kFirstReadyDelay, [this] { room_->Ready(true); });

  // Set before started_, as Update measures the passed time from it; a stale value would make the
  // first frame run a burst of ticks.
  lastRealTime_ = Time::Unscaled();
  started_ = true;
  logEcho_ = std::make_unique<LogListener>([lifetime = GetLifetime()](LogLevel level,
                                                                      std::string_view line) {
    // The echo is itself written as Info, so letting Info through would make each echo cause
    // another.
    if (level == LogLevel::Info) return;
    const char* type = level == LogLevel::Warning ? "Warning" : "Error";
    std::string echo = fmt::format("HandleLog\nLogType:{}\nLogString:{}\nStackTrace:", type, line);
    // The echo may run after the manager is gone, so it holds the lifetime and checks it first.
    MainThread::Post([lifetime, echo = std::move(echo)] {
      if (lifetime.Alive()) WriteLog(LogLevel::Info, echo);
    });
  });
}

void OnlineGameManager::Subscribe(GameRoom& room) {
  room.ReadyEvent().Subscribe(*this, [this](const std::optional<GamePack>& pack) {
    // Covers only what OnGamePack does at once. The work it queues runs later, under Guarded in
    // Update.
    try {
      OnGamePack(pack);
    } catch (const std::exception& error) {
      LogError(error.what());
      OnlineLog::Add(error.what());
      Queue([this] { ErrorReturn(10, kConnectionError); });
    }
  });
  room.ActEvent().Subscribe(*this, [this](const ActResponse& r) { OnAct(r); });
  room.StampEvent().Subscribe(*this, [this](const StampResponse& r) { OnStamp(r); });
  room.ResultEvent().Subscribe(*this, [this](const diraraz::ResultResponse& r) { OnResult(r); });
  room.ComebackEvent().Subscribe(*this, [this](const ComebackResult& x) { OnComeback(x); });
  room.DisconnectedEvent().Subscribe(
      *this, [this](Room::DisconnectType type) { OnDisconnected(static_cast<int>(type)); });
  room.ReconnectedEvent().Subscribe(*this, [this](int x) { OnReconnected(x); });
  room.NetworkChangeEvent().Subscribe(*this, [this](const GameRoom::NetworkChange& change) {
    OnNetworkChange(static_cast<int>(change.first), static_cast<int>(change.second));
  });
}

void OnlineGameManager::CheckStart() {
  // A former routine is stopped first, so that two never take moves from the same list.
  receiveRoutine_.Stop();
  receiveRoutine_ = StartRoutine(ActionReceiveCheck());
}

void OnlineGameManager::Queue(std::function<void()> action) {
  objectSubject_.push_back(std::move(action));
}

void OnlineGameManager::Update() {
  while (!objectSubject_.empty()) {
    // Taken out of the queue before it runs, since an action may queue more. Those run in the same
    // frame, after what already waits.
    const std::function<void()> action = std::move(objectSubject_.front());
    objectSubject_.pop_front();
    Guarded(action);
  }
  if (!started_) return;

  const double now = Time::Unscaled();
  const double passed = now - lastRealTime_;
  lastRealTime_ = now;
  constexpr double kTick = 1;
  constexpr double kWatchTick = 0.3;
  // Whole ticks run and the rest is carried over: a frame of 2.5 s gives two ticks here and leaves
  // 0.5 for the next. A slow frame therefore delays ticks but loses none.
  for (countdownCarry_ += passed; countdownCarry_ >= kTick; countdownCarry_ -= kTick) {
    TimeOutTick();
  }
  for (watchCarry_ += passed; watchCarry_ >= kWatchTick; watchCarry_ -= kWatchTick) {
    ReconnectWatchTick();
  }
  UpdateNextRoundCountdown(static_cast<float>(passed));
}

void OnlineGameManager::OnApplicationPause(bool pause) {
  if (!pause && started_ && room_) room_->ForceReconnect("OnApplicationPause: restored");
}

// The pack

void OnlineGameManager::OnGamePack(std::optional<GamePack> pack) {
  if (!pack) {
    Queue([this] {
      initLoadingSubject.Emit(false);
      Shukyoku();
      ErrorReturn(5, kGameOverError);
    });
    return;
  }
  if (pack->State == KyokuState::NextKyokuWait) {
    OnlineLog::Add(fmt::format("NextKyokuWait{0}", nextKyokuWaitCounter_));
    Queue([this] {
      TimeOutStart(502);
      View().restartNextRoundWaitDialog.Open();
      View().initFilter.SetActive(false);
    });
    // Counted from 0 against a limit of 15, the eighth waiting pack brings the count to 16 and
    // gives up; each one before it asks again after the delay.
    nextKyokuWaitCounter_ += kNextKyokuWaitStep;
    if (nextKyokuWaitCounter_ >= OnlineGameParameter::Get().ClientTimeOut) {
      Queue([this] { ErrorReturn(9, kConnectionError); });
    } else {
      StartRoutine(RequestPackAgain());
    }
    return;
  }
  // A pack that does not list this player, or that has no round data, is refused. LaterPack relies
  // on this: it uses Members, kyokuInit and the seat index unchecked.
  const int seat = pack->Members ? GameRoom::GetPlayerId(*pack->Members, room_->Self()) : -1;
  if (seat < 0 || !pack->kyokuInit) {
    Queue([this] { ErrorReturn(3, kConnectionError); });
    return;
  }
  Queue([this, pack = std::move(*pack), seat] { PackAction(pack, seat); });
}

Routine OnlineGameManager::RequestPackAgain() {
  co_await RealSeconds(kNextKyokuWaitRetry);
  room_->Ready(true);
}

void OnlineGameManager::PackAction(GamePack pack, int seat) {
  // A pack that was queued before an error return began can still get here; it is dropped.
  if (ErrorReturning()) return;
  if (initLoading_) {
    FirstPack(pack, seat);
  } else {
    LaterPack(pack, seat);
  }
}

void OnlineGameManager::FirstPack(const GamePack& pack, int seat) {
  View().restartNextRoundWaitDialog.Close();
  director_.SetNextKyokuInit(pack.kyokuInit);
  director_.SetPlayerId(seat);
  LifeTimeGauge::RoomLimits() = {.defaultUserHaveTime = pack.DefaultUserHaveTime,
                                 .onePlayTime = pack.OnePlayTime,
                                 .onePlayUseHaveTime = pack.OnePlayUseHaveTime};
  // The record is checked as a resume save is, before anything is on screen.
  if (!director_.Init()) {
    ErrorReturn(3, kConnectionError);
    return;
  }
  LifeTimeUpdate(pack.Members);
  if (NoResponseCheck(pack.Members)) return;

  View().initFilter.SetActive(false);
  // Cleared only once the checks above have passed; until then acts keep going to earlyActs_.
  // Those are queued here at once, ahead of acts that arrive later, which keeps the room's order.
  initLoading_ = false;
  initLoadingSubject.Emit(true);
  for (ActResponse& r : std::exchange(earlyActs_, {})) {
    Queue([this, r = std::move(r)] { ActionReceive(r); });
  }
}

void OnlineGameManager::LaterPack(const GamePack& pack, int seat) {
  director_.SetPlayerId(seat);
  // Moves of another round do not fit this engine, so the table is restarted instead of being
  // caught up.
  if (pack.kyokuInit->round != director_.Engine().board.round) {
    director_.SetMode(GameMode::Online);
    TableExits::Retry();
    return;
  }
  const std::vector<Command>& moves = MovesOf(pack);
  // The pack may repeat moves that are already played; ApplyOneReceived drops them by their turn.
  receiveCommandList_.insert(receiveCommandList_.end(), moves.begin(), moves.end());
  LifeTimeUpdate(pack.Members);
  if (NoResponseCheck(pack.Members)) return;

  if (director_.UpdateTurn() < GetReceiveTurnMax()) {
    lateFrontTurn_ = true;
    ReconnectDialogUpdate();
  }
  // The room's moves end before the player's last one, so that one is taken as lost and sent
  // again. With it at turn 12, having received up to 11 sends it again, and up to 12 does not.
  if (lastSendCommand_ && GetReceiveTurnMax() < lastSendCommand_->turn) {
    room_->Act(*lastSendCommand_, false);
    const std::string line = "lastSendAction ReAct " + lastSendCommand_->ToString();
    OnlineLog::Add(line);
    room_->Log(line);
  }
  const RoomMember& own = (*pack.Members)[seat];
  if (own.gameStatus && !own.gameStatus->IsConnect()) room_->Ready(false);
}

// Sending and receiving

void OnlineGameManager::ActionSend(const Command& command, bool sub) {
  if (command.ContainWildSymbol()) {
    LogError("command.ContainWildSymbol() " + command.ToString());
    return;
  }
  if (!director_.OnlineMode() || !room_ || IsReconnecting()) return;
  // Only these moves are remembered, so sub moves and CardChenge are never sent again by
  // LaterPack.
  if (!sub && !command.Has(CommandType::CardChenge)) {
    lastSendCommand_ = command;
    lastSendTime_ = Time::Unscaled();
  }
  room_->Act(command, sub);
}

void OnlineGameManager::OnAct(const ActResponse& r) {
  if (initLoading_) {
    earlyActs_.push_back(r);
  } else {
    Queue([this, r] { ActionReceive(r); });
  }
}

bool OnlineGameManager::ActionReceive(const ActResponse& r) {
  if (NoResponseCheck(r.Members)) return false;
  TimeOutStart(505);
  for (const Command& entry : r.CommandList) {
    receiveCommandList_.push_back(entry);
    // The pending move is settled when the room echoes it, or when a later turn shows that the
    // game has gone on. With one pending at turn 12, an entry of turn 13 clears it.
    if (lastSendCommand_ &&
        (lastSendCommand_->ReceiverEqual(entry) || entry.turn > lastSendCommand_->turn)) {
      lastSendCommand_.reset();
      lastSendTime_.reset();
    }
  }
  LifeTimeUpdate(r.Members);
  return true;
}

Routine OnlineGameManager::ActionReceiveCheck() {
  while (true) {
    // One more update takes the filter and the speed-up away, since the loop will not run again to
    // do it.
    if (director_.IsRoundEnd() || director_.IsGameEnd()) {
      ReconnectDialogUpdate();
      co_return;
    }
    if (ErrorReturning()) co_return;

    // The turns are read after this, so that the move just applied already counts towards catching
    // up.
    const bool applied = ApplyOneReceived();
    const int u = director_.UpdateTurn();
    const int m = GetReceiveTurnMax();
    if (m <= u + kCaughtUpTurns) {
      const PlayerController& user = director_.ControlPlayer();
      // This can hold for many frames in a row; the window in ReadyCall keeps them from each
      // calling the room.
      if (user.OnlineInfo().ComebackEndAble()) ComeBackFinish();
      if (lateFrontTurn_) {
        OnlineLog::Add(fmt::format("ActionReceiveCheck Finish {0} : {1}", m, u + 1));
      }
      lateFrontTurn_ = false;
      ReconnectDialogUpdate();
    } else if (applied && m > u + kLateTurns) {
      // Logged on the change into late, not on each late frame. Becoming late here also needs a
      // move applied in this frame, so moves that the engine refuses do not raise it by
      // themselves.
      if (!lateFrontTurn_) {
        OnlineLog::Add(fmt::format("ActionReceiveCheck Late {0} : {1}", m, u + 1));
      }
      lateFrontTurn_ = true;
      ReconnectDialogUpdate();
    }
    co_await NextFrame();
  }
}

// At most one move a frame. A move that the engine refuses now stays for a later frame.
bool OnlineGameManager::ApplyOneReceived() {
  for (auto entry = receiveCommandList_.begin(); entry != receiveCommandList_.end();) {
    // Lower turns than the engine's are already played. After a refused move the later entries are
    // still tried, so the list need not be in turn order.
    if (entry->turn < director_.UpdateTurn()) {
      entry = receiveCommandList_.erase(entry);
    } else if (director_.AddCommand(*entry)) {
      receiveCommandList_.erase(entry);
      TimeOutStart(503);
      return true;
    } else {
      ++entry;
    }
  }
  return false;
}

int OnlineGameManager::GetReceiveTurnMax() {
  // Applied moves have left the list, so an empty one falls back to the highest turn remembered
  // from earlier calls.
  if (receiveCommandList_.empty()) return maxReceiveActionIndex_;
  int highest = receiveCommandList_.front().turn;
  for (const Command& command : receiveCommandList_) highest = std::max(highest, command.turn);
  maxReceiveActionIndex_ = std::max(maxReceiveActionIndex_, highest);
  return highest;
}

void OnlineGameManager::ReconnectDialogUpdate() {
  // The filter and the speed-up need a running round as well as lateness, while the late flag
  // follows lateness alone. Showing the filter also makes IsReconnecting true, which stops
  // ActionSend.
  const bool wanted = !director_.IsRoundEnd() && !director_.IsGameEnd() && IsLateNow();
  if (wanted || view_) View().reconnectFilter.SetActive(wanted);
  SetLate(IsLateNow());
  director_.SpeedUp(wanted);
}

void OnlineGameManager::ComeBackFinish() {
  LogWarning("ComeBackFinish!!");
  statusConnectSubject_.Request([this] {
    statusConnect_ = true;
    ReconnectDialogUpdate();
  });
  ReadyCall(false);
}

// The first call of every window of three seconds goes through.
void OnlineGameManager::ReadyCall(bool requestInit) {
  // A call at 10.0 opens a window until 13.0: calls at 11 and 12.9 are ignored, and one at 13.0
  // goes through.
  if (Time::Scaled() < readyWindowEnd_) return;
  readyWindowEnd_ = Time::Scaled() + kReadyCallWindow;
  room_->Ready(requestInit);
}

bool OnlineGameManager::IsReconnecting() const {
  return view_ && view_->reconnectFilter.IsActive();
}

void OnlineGameManager::SetRoundEndFilter(bool value) {
  if (value || view_) View().roundEndFilter.SetActive(value);
}

// Other events

void OnlineGameManager::OnStamp(const StampResponse& r) const {
  // Before the first pack there is no seat to show it.
  if (!director_.HasEngine()) return;
  if (PlayerControllerBase* seat = director_.GetPlayerFromId(r.PlayerId)) {
    seat->ReceiveStamp(r.StampId);
  }
}

void OnlineGameManager::OnComeback(const ComebackResult& x) {
  OnlineLog::Add("comebackSubject call");
  if (x.RoomMember.RoomId.empty()) {
    ErrorReturn(7, kConnectionError);
    return;
  }
  // The room type and the rules are restored before a new pack is asked for.
  room_->SetRoomType(x.RoomType);
  director_.roundEndSequence.roomType = x.RoomType;
  FriendRoom::SetCustamRule(x.Rule);
  FriendRoom::SetCPUCount(x.CpuNum);
  room_->Ready(true);
}

// The round's end

void OnlineGameManager::OnResult(const diraraz::ResultResponse& r) {
  if (ErrorReturning()) return;
  resultResponse_ = r;
  director_.roundEndSequence.resultResponse = r;
  if (r.Shukyoku) {
    Shukyoku();
    SetOnlineResultText(r.Result);
  } else if (r.NextRoundWaitTime > 0) {
    NextKyokuWaitReceive(r.NextRoundWaitTime);
  } else {
    LogError("r.NextRoundWaitTime <= 0");
  }
}

void OnlineGameManager::NextKyokuWaitReceive(float seconds) {
  nextKyokuWaitTimeMax_ = nextKyokuWaitTime_ = seconds;
  director_.Parts().results.dialogs.SetNextRoundWaitText(CountdownText(seconds));
  TimeOutStart(504);
}

void OnlineGameManager::UpdateNextRoundCountdown(float passed) {
  // A maximum below 0 means that no countdown is running. Reaching the end sets it so, which keeps
  // later frames from restarting the table again.
  if (initLoading_ || nextKyokuWaitTimeMax_ < 0 || nextKyokuWaitTime_ < 0) return;
  nextKyokuWaitTime_ -= passed;
  director_.Parts().results.dialogs.SetNextRoundWaitText(CountdownText(nextKyokuWaitTime_));
  if (nextKyokuWaitTime_ > 0) return;
  nextKyokuWaitTimeMax_ = -1;  // Once.
  if (director_.IsGameEnd()) return;
  TimeOutInit();
  TableExits::Retry();
}

std::string OnlineGameManager::CountdownText(float secondsLeft) {
  // Cut to whole seconds, so 2.9 shows as 2; the last step may fall below 0 and shows 0.
  return fmt::format("次のラウンドまで {}秒", secondsLeft > 0 ? static_cast<int>(secondsLeft) : 0);
}

void OnlineGameManager::SetOnlineResultText(const std::string& text) const {
  if (text.empty()) return;
  // Before :: only types and namespaces are looked up, so this names the struct and not the static
  // function of the same name.
  if (auto result = OnlineResult::ConvertJson(text)) {
    SetOnlineResult(std::move(result));
  } else {
    LogError("The online result cannot be read: " + text.substr(0, Config::kMaxText));
  }
}

void OnlineGameManager::Shukyoku() {
  SaveData::RoomIdSave.Set("");
  ResetStampMutePlayer();
  room_->SetAutoReconnecting(false);
  // Taken once and kept, because a check that yields a report also empties the turn times.
  if (const std::string report = OnlineLog::GetIntentionalDelayCheck(); !report.empty()) {
    DefectReportManager::Send("意図的な遅延疑惑", LastRoomID() + "\n" + report);
  }
}

void OnlineGameManager::LogError(std::string_view error) const { WriteLog(LogLevel::Error, error); }

// The statics

bool OnlineGameManager::OnlineActive() { return State().active; }

void OnlineGameManager::SetOnlineActive(bool active) { State().active = active; }

bool OnlineGameManager::IsLate() { return State().late; }

void OnlineGameManager::SetLate(bool late) { State().late = late; }

const std::string& OnlineGameManager::LastRoomID() { return State().lastRoomId; }

void OnlineGameManager::SetLastRoomID(std::string roomId) {
  State().lastRoomId = std::move(roomId);
}

const std::optional<OnlineResult>& OnlineGameManager::OnlineResult() { return State().result; }

void OnlineGameManager::SetOnlineResult(std::optional<diraraz::OnlineResult> result) {
  State().result = std::move(result);
}

bool OnlineGameManager::GetStampMutePlayer(int playerId) {
  return Prefs::GetInt(StampMuteKey(playerId)) == 1;
}

void OnlineGameManager::SetStampMutePlayer(int playerId, bool value) {
  Prefs::SetInt(StampMuteKey(playerId), value ? 1 : 0);
}

// Mutes are stored by seat number, so any that were kept would apply to whoever sits there in the
// next game.
void OnlineGameManager::ResetStampMutePlayer() {
  for (int playerId = 0; playerId < Define::kMemberMax; ++playerId) {
    SetStampMutePlayer(playerId, false);
  }
}

}  // namespace diraraz

namespace diraraz {

void OnlineGameManager::ClickStampMuteButton(bool act) {
  const auto online = Instance();
  if (!online || !TableMode::OnlineMode()) return;
  // Ends at the first id without a seat. Before the engine exists that is the first one, so
  // nothing changes.
  for (int id = 0; id < PlayerCount; ++id) {
    PlayerControllerBase* seat = online->SeatOf(id);
    if (!seat) return;
    seat->SetStampMuteButton(act);
  }
}

PlayerControllerBase* OnlineGameManager::SeatOf(int id) const {
  if (!director_.HasEngine()) return nullptr;
  for (PlayerControllerBase* seat : director_.GetPlayerController()) {
    if (seat->Id() == id) return seat;
  }
  return nullptr;
}

}  // namespace diraraz
