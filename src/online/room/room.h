// The app's one connection to the room hub: the channel to the room server of the chosen room, one
// hub connection on it, and the calls that take a seat, report readiness, send moves and stamps,
// and leave. It keeps the connection alive (liveness, reachability, stream end) and rebuilds it
// with a comeback. What a join, a result or a disconnect means is for its listeners to decide.
//
// All state and all steps are on the main thread; only the stream's I/O runs on workers. The
// asynchronous operations run as the room's own routines, so a screen that awaits one and goes
// away ends nothing; each resolves with whether it succeeded.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/command.h"
#include "lobby/friend/friend_game_setting_data.h"
#include "lobby/room_type.h"
#include "online/hub/room_hub_client.h"
#include "platform/net/reachability.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace diraraz {

class HubChannel;

class Room : public Component, public IRoomHubReceiver {
 public:
  enum class DisconnectType { Reconnect, CheckAliveFalse, Error, CheckAliveDelay };

  static constexpr int Port = 50051;

  // One hub connection.
  struct User {
    std::shared_ptr<RoomHubClient> client;
    std::string userName;
    std::string generateId;
    int platform = -1;
    RoomMember roomMember = RoomMember::Create();
  };

  // Made on first use and kept across scenes; null once the app is quitting.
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

  void SetCPUEntryWaitTime(float seconds);
  float GetCPUEntryWaitTime() const;

  // Queues a line for the engine log.
  void Log(std::string message);

  const std::shared_ptr<User>& user() const { return user_; }
  const std::string& hostUrl() const { return hostUrl_; }
  bool reconnecting() const { return reconnecting_; }
  // Of the last answered liveness call; the epoch when there was none since the last set-up.
  std::chrono::system_clock::time_point lastCheckAliveDate() const { return lastCheckAliveDate_; }

  bool autoReconnecting = false;
  std::optional<RoomType> roomType;

  Signal<JoinResult> joinSubject;
  Signal<ComebackResult> comebackSubject;
  Signal<JoinResponse> onJoinSubject;
  Signal<ActResponse> onActSubject;
  Signal<ResultResponse> onResultSubject;
  Signal<DisconnectType> disconnectedSubject;
  Signal<int> reconnectedSubject;
  Signal<GamePack> readySubject;
  Signal<std::pair<NetworkReachability, NetworkReachability>> networkChengeSubject;
  Signal<StampResponse> onStampSubject;

  // IRoomHubReceiver
  void OnJoin(const JoinResponse& response) override;
  void OnAct(const ActResponse& response) override;
  void OnStamp(const StampResponse& response) override;
  void OnResult(const ResultResponse& response) override;
  void OnCheckAlive() override;

 protected:
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;

 private:
  struct Private;
  std::unique_ptr<Private> private_;

  std::string ver_;
  std::string hostUrl_;
  std::shared_ptr<HubChannel> channel_;
  std::shared_ptr<User> user_;
  bool reconnecting_ = false;
  std::chrono::system_clock::time_point lastCheckAliveDate_{};
  double lastForceReconnectTime_ = -1;
  double cpuEntryTime_ = 0;
};

}  // namespace diraraz
