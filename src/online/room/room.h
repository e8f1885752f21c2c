// The app's one connection to the room hub: the channel to the room server of the chosen room, one
// hub connection on it, and the calls that take a seat, report readiness, send moves and stamps,
// and leave. It keeps the connection alive (liveness, reachability, stream end) and rebuilds it
// with a comeback. What a join, a result or a disconnect means is for its listeners to decide.
//
// All state and all steps are on the main thread; only the stream's I/O runs on workers. The
// asynchronous operations run as the room's own routines, so a screen that awaits one and goes
// away ends nothing; each resolves with whether it succeeded.
#pragma once

#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/date_time.h"
#include "engine/command.h"
#include "foundation/save/room_type.h"
#include "online/hub/room_hub_client.h"
#include "online/records/friend_game_setting_data.h"
#include "platform/net/reachability.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace diraraz {

class HubChannel;

class Room : public Component, public IRoomHubReceiver {
 public:
  enum class DisconnectType { Reconnect, CheckAliveFalse, Error, CheckAliveDelay };

  // The room servers' port, which the address book gives unless the settings say otherwise.
  static constexpr int Port = 50051;

  // One hub connection.
  struct User {
    std::shared_ptr<RoomHubClient> client;
    std::string userName;
    std::string generateId;
    int platform = -1;
    RoomMember roomMember = RoomMember::Create();
    // Resolves once the end of this connection's stream has been told to the listeners.
    Pending<bool> streamEndHandled;
    // The join or comeback made on it failed, and counted as one of its tries.
    bool tryFailed = false;
  };

  // Made on first use and kept across scenes. Once the app quits none is made any more, so it is
  // null from then on unless one exists.
  static Weak<Room> Instance();
  static bool IsQuit();

  Room();
  ~Room() override;

  bool SetRoomType(std::optional<RoomType> roomType);
  static std::string GetHost(std::optional<RoomType> roomType);

  // The player holds a seat.
  bool IsConnectEnd() const;

  Pending<bool> SetUp();
  Pending<bool> Connect();
  Pending<bool> RunJoin(bool comeback, std::optional<RoomType> roomType,
                        std::optional<FriendGameSettingData> friendData, int tryCount = 0);
  Pending<bool> Ready(bool requestInit);
  Pending<bool> Act(Command command, bool sub);
  Pending<bool> Stamp(int stampId);
  Pending<bool> RunLeave();
  Pending<bool> ContextDispose(std::shared_ptr<User> user);
  Pending<bool> Reconnect();
  static Pending<bool> Shutdown(bool refreshSubject);

  void ForceReconnect(std::string info);
  void RefreshSubject();

  // The index of the first of `members` that is the player's own seat, or -1.
  static int GetPlayerId(const std::vector<RoomMember>& members, const RoomMember& self);

  // When the server will give the empty seats to the computer, in unscaled seconds from now;
  // negative once that moment has passed.
  void SetCPUEntryWaitTime(float seconds);
  float GetCPUEntryWaitTime() const;
  // Whether such a moment is pending, and forgetting it.
  bool IsCPUEntryArmed() const { return cpuEntryTime_ != 0; }
  void ResetCPUEntryTime() { cpuEntryTime_ = 0; }

  // Writes a line to the app log; safe from any thread.
  static void Log(std::string_view message);

  const std::shared_ptr<User>& user() const { return user_; }
  const std::string& hostUrl() const { return hostUrl_; }
  bool reconnecting() const { return reconnecting_; }
  // The local time of the last answered liveness call; `DateTime::Min()` when there was none
  // since the last set-up or shutdown.
  DateTime lastCheckAliveDate() const { return lastCheckAliveDate_; }

  bool autoReconnecting = false;
  std::optional<RoomType> roomType;

  Signal<JoinResult> joinSubject;
  Signal<ComebackResult> comebackSubject;
  Signal<JoinResponse> onJoinSubject;
  Signal<ActResponse> onActSubject;
  Signal<ResultResponse> onResultSubject;
  Signal<DisconnectType> disconnectedSubject;
  Signal<int> reconnectedSubject;
  Signal<std::optional<GamePack>> readySubject;  // Nothing when the room has no game for us.
  Signal<std::pair<NetworkReachability, NetworkReachability>> networkChengeSubject;
  Signal<StampResponse> onStampSubject;

  // IRoomHubReceiver
  void OnJoin(const JoinResponse& response) override;
  void OnAct(const ActResponse& response) override;
  void OnStamp(const StampResponse& response) override;
  void OnResult(const ResultResponse& response) override;
  void OnCheckAlive() override;

 protected:
  void Update() override;
  void OnApplicationQuit() override;

 private:
  struct Private;

  // Runs `steps` as the room's own routine; the result says whether they ended without failing.
  Pending<bool> Run(Routine steps);
  Routine Finishing(Routine steps, Pending<bool> done);

  Routine SetUpSteps();
  Routine ConnectSteps();
  Routine RunJoinSteps(bool comeback, std::optional<RoomType> roomType,
                       std::optional<FriendGameSettingData> friendData, int tryCount);
  Routine JoinCall(std::shared_ptr<User> user, bool comeback, std::optional<RoomType> roomType,
                   std::optional<FriendGameSettingData> friendData);
  Routine ReadySteps(bool requestInit);
  Routine ActSteps(Command command, bool sub);
  Routine StampSteps(int stampId);
  Routine RunLeaveSteps();
  Routine ContextDisposeSteps(std::shared_ptr<User> user, bool awaitStreamEnd);
  Routine ReconnectSteps();
  Routine ShutdownSteps(bool refreshSubject);
  Routine ShutdownRequest(std::shared_ptr<HubChannel> channel);
  Routine CheckAliveReply();
  Routine WatchStreamEnd(std::shared_ptr<User> user);
  Routine AwaitStreamEnds();

  std::shared_ptr<User> Create();
  void ConnectAction(const std::shared_ptr<User>& user);
  Pending<bool> WaitForConnected(std::shared_ptr<HubChannel> channel,
                                 std::shared_ptr<std::stop_source> giveUp);
  void Retire(const std::shared_ptr<HubChannel>& channel);
  void ChannelShutdown(const std::shared_ptr<HubChannel>& channel);
  void LogChannelState() const;
  void NetworkWatchSetUp();
  void WatchNetwork();
  void CheckAliveWatch();
  void ClearCheckAlive();
  void QuitNow();

  std::unique_ptr<Private> private_;

  std::string ver_;
  std::string hostUrl_;
  std::shared_ptr<HubChannel> channel_;
  std::shared_ptr<User> user_;
  bool reconnecting_ = false;
  DateTime lastCheckAliveDate_;
  double lastForceReconnectTime_ = -1;
  double cpuEntryTime_ = 0;
};

}  // namespace diraraz
