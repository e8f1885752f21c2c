// The online table: it sends the user's moves to the room and applies every seat's moves, the
// user's own included, only as the room broadcasts them, in turn order and at most one a frame. It
// starts each round from the room's game pack, catches up after a comeback, keeps the round's
// result for the round end, counts down to the next round, and watches that the game goes on:
// with no progress, or when the game cannot go on, it says why and returns to the title.
//
// Its statics, what outlasts a table, are those of `OnlineGameState`.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/command.h"
#include "online/online_game_state.h"
#include "online/records/play_records.h"
#include "online/records/result_response.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"
#include "platform/scene/timers.h"
#include "platform/ui/view.h"

namespace diraraz {

class DirarazManager;
class GameRoom;
class LogListener;
class PlayerControllerBase;
struct OnlineTableView;
struct ComebackResult;

class OnlineGameManager : public Component,
                          public Singleton<OnlineGameManager>,
                          public OnlineGameState {
 public:
  static constexpr int PlayerCount = 4;
  static constexpr double ReturnTitleWait = 3.0;

  // Error types, which choose the text that the player reads.
  enum ErrorType { kConnectionError = 0, kGameOverError = 1, kIdleError = 2 };

  // `place` is the item of the table that the online overlays and dialogs are put in.
  OnlineGameManager(const ui::Node& place, DirarazManager& director);
  ~OnlineGameManager() override;

  // Outside online mode the object switches itself off.
  void Init();
  // Fires true once the first pack has built the round, false when the room has no game any more.
  Signal<bool> initLoadingSubject;
  // Starts applying the moves that the room sends.
  void CheckStart();

  void ActionSend(const Command& command, bool sub);

  // The table lags behind the room, or the room counts the user as away.
  bool IsLateNow() const { return lateFrontTurn_ || !statusConnect_; }
  void SetRoundEndFilter(bool value);
  const std::optional<diraraz::ResultResponse>& resultResponse() const { return resultResponse_; }
  bool ErrorReturning() const;
  bool IsReconnecting() const;
  int GetReceiveTurnMax();
  bool InitLoading() const { return initLoading_; }

  // What the room tells the table. Each event of the room comes here on the main thread.
  void OnGamePack(std::optional<GamePack> pack);
  void OnAct(const ActResponse& r);
  void OnStamp(const StampResponse& r) const;
  void OnResult(const diraraz::ResultResponse& r);
  void OnComeback(const ComebackResult& x);
  void OnDisconnected(int type);
  void OnReconnected(int x);
  void OnNetworkChange(int from, int to);

  void ErrorReturn(int spot, int type);

  // The statics of its own, beside those of `OnlineGameState`

  // The stamp setting has changed while a table is open: the seats show or hide their mute buttons.
  static void ClickStampMuteButton(bool act);

  // The texts of the error dialog, and of the countdown to the next round.
  static std::string ErrorText(int type);
  static std::string CountdownText(float secondsLeft);

 private:
  void Update() override;
  void OnApplicationPause(bool pause) override;

  void Subscribe(GameRoom& room);
  void Queue(std::function<void()> action);
  void PackAction(GamePack pack, int seat);
  void FirstPack(const GamePack& pack, int seat);
  void LaterPack(const GamePack& pack, int seat);
  Routine RequestPackAgain();
  bool ActionReceive(const ActResponse& r);
  Routine ActionReceiveCheck();
  bool ApplyOneReceived();
  void ReconnectDialogUpdate();
  void ComeBackFinish();
  void ReadyCall(bool requestInit);
  void NextKyokuWaitReceive(float seconds);
  void UpdateNextRoundCountdown(float passed);
  void SetOnlineResultText(const std::string& text) const;
  void Shukyoku();
  bool Stopped() const;
  // Null, without a log line, for an id that no seat has.
  PlayerControllerBase* SeatOf(int id) const;

  // The watch
  void TimeOutStart(int spot);
  void TimeOutInit();
  void TimeOutTick();
  void ReconnectWatchTick();
  bool NoResponseCheck(const std::optional<std::vector<RoomMember>>& members);
  void LifeTimeUpdate(const std::optional<std::vector<RoomMember>>& members);
  void IntentionalDelayCheck(const GameStatus& gameStatus);
  void ReconnectWaitChenge(bool v);
  Routine ReconnectWait();
  Routine ReturnTitle(double wait);
  void LogError(std::string_view error) const;

  // Built at the first need: a table of single play never shows it.
  OnlineTableView& View();

  DirarazManager& director_;
  ui::Node place_;
  std::unique_ptr<OnlineTableView> view_;
  GameRoom* room_ = nullptr;

  bool initLoading_ = true;
  std::vector<ActResponse> earlyActs_;  // Broadcasts before the first pack, in arrival order.
  std::vector<Command> receiveCommandList_;
  int maxReceiveActionIndex_ = 0;
  bool lateFrontTurn_ = false;
  bool statusConnect_ = true;
  Throttle statusConnectSubject_;
  double readyWindowEnd_ = -1;
  std::deque<std::function<void()>> objectSubject_;
  std::optional<Command> lastSendCommand_;
  std::optional<double> lastSendTime_;  // Of real time.
  std::optional<diraraz::ResultResponse> resultResponse_;
  float nextKyokuWaitTimeMax_ = -1;
  float nextKyokuWaitTime_ = 0;
  float nextKyokuWaitCounter_ = 0;

  float timeOutWait_ = 0;
  bool timeOutForceFlag_ = true;
  int timeOutSpot_ = -1;
  std::optional<double> thisTurnStartTime_;
  RoutineHandle reconnectWait_;
  RoutineHandle receiveRoutine_;
  bool errorReturning_ = false;

  // The clocks of the watch follow real time, also over a frame that stalled.
  double lastRealTime_ = 0;
  double countdownCarry_ = 0;
  double watchCarry_ = 0;
  bool started_ = false;
  std::unique_ptr<LogListener> logEcho_;
};

}  // namespace diraraz
