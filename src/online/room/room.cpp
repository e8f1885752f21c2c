#include "online/room/room.h"

#include <stdexcept>

#include <fmt/core.h>

#include "base/log.h"
#include "foundation/rules/friend_room.h"
#include "foundation/save/save_data.h"
#include "online/online_game_state.h"
#include "online/online_log.h"
#include "platform/net/hub_channel.h"
#include "platform/os/device.h"
#include "platform/scene/clock.h"
#include "platform/scene/main_thread.h"
#include "platform/scene/scenes.h"
#include "platform/scene/timers.h"
#include "platform/scene/workers.h"
#include "server/platform_now.h"
#include "server/url.h"
#include "server/user_custom.h"
#include "session/lobby_state.h"
#include "session/online_game_parameter.h"

namespace diraraz {
namespace {

// A connect waits through short outages for this long, on the unscaled clock and at most as long in
// real time, and then counts as failed, so that an unreachable room server cannot hold up the lobby
// or the table.
constexpr double kConnectWaitSeconds = 10;

// How long a new connection waits for the listeners to hear of the end of the one before it.
// Disposal ends a stream at once; this only bounds a receive loop that fails to report it.
constexpr double kStreamEndWaitSeconds = 5;

// The background shutdown looks at an old channel this often, and closes it on the
// `kShutdownReadyPolls`th look that finds it ready, so that the server sees the stream end first.
constexpr double kShutdownPollSeconds = 1;
constexpr int kShutdownReadyPolls = 5;

constexpr double kCheckAliveWatchSeconds = 1;

// A seat taken is logged by the name that the hub's contract gives the seat's record, not by what
// the seat holds.
constexpr std::string_view kMemberTypeName = "ServiceDefinition.RoomMember";

struct RoomSlot {
  Weak<Room> instance;
  bool quit = false;
};

RoomSlot& Slot() { return AppState<RoomSlot>(); }

std::string_view Flag(bool value) { return value ? "True" : "False"; }

bool IsReachable(NetworkReachability reachability) {
  return reachability != NetworkReachability::NotReachable;
}

// The answer's value, or the failure as an exception for the caller's guard.
template <class T>
T Take(const HubAnswer<T>& answer, std::string_view call) {
  if (answer.Ok()) return answer.value;
  const bool cancelled = answer.kind == HubAnswer<T>::Kind::Cancelled;
  throw std::runtime_error(fmt::format("{} {}: {}", call, cancelled ? "cancelled" : "failed",
                                       answer.error.empty() ? "no detail" : answer.error));
}

const OnlineJson& LobbyRecord() {
  const std::optional<OnlineJson>& json = LobbyState::Get().OnlineJsonData;
  if (!json) throw std::runtime_error("The lobby record has not been loaded");
  return *json;
}

}  // namespace

struct Room::Private {
  NetworkReachability lastNetwork = NetworkReachability::NotReachable;
  bool watchingNetwork = false;

  // Unscaled time of the last answered liveness call, when there was one.
  std::optional<double> lastCheckAliveTime;

  // Old channels that the background shutdown still looks after, and its loops.
  std::vector<std::shared_ptr<HubChannel>> closingChannels;
  Owner shutdownLoops;

  // Ends of streams of closed connections that the listeners have yet to hear of.
  std::vector<Pending<bool>> streamEnds;
};

Weak<Room> Room::Instance() {
  RoomSlot& slot = Slot();
  if (!slot.instance && !slot.quit) slot.instance = &Scenes::AddPersistent<Room>();
  return slot.instance;
}

bool Room::IsQuit() { return Slot().quit; }

Room::Room() : private_(std::make_unique<Private>()), ver_(Device::AppVersion()) {
  const auto watch = [this] { CheckAliveWatch(); };
  Every(*this, kCheckAliveWatchSeconds, watch, Clock::Unscaled);
}

Room::~Room() {
  Slot().quit = true;
  QuitNow();
}

void Room::Update() {
  if (private_->watchingNetwork) WatchNetwork();
}

void Room::OnApplicationQuit() {
  Log("Room: the connection is disposed at quit");
  Slot().quit = true;
  QuitNow();
}

// Quitting never waits on the network: every channel is closed at once, and nothing polls on.
void Room::QuitNow() {
  RefreshSubject();
  ClearCheckAlive();
  private_->shutdownLoops.DropBound();
  if (const auto user = std::exchange(user_, nullptr); user && user->client) {
    user->client->Dispose();
  }
  if (const auto channel = std::exchange(channel_, nullptr)) channel->Shutdown();
  for (const auto& channel : std::exchange(private_->closingChannels, {})) channel->Shutdown();
}

void Room::Log(std::string_view message) { WriteLog(LogLevel::Info, message); }

// The room server's address

std::string Room::GetHost(std::optional<RoomType> roomType) {
  const LobbyState& lobby = LobbyState::Get();
  if (!lobby.OnlineJsonData) return {};
  const OnlineJson& json = *lobby.OnlineJsonData;

  if (lobby.Restore()) {
    if (json.server_no > 0) return Url::RoomHub(json.server_no);
    if (json.server_no_result > 0) return Url::RoomHub(json.server_no_result);
  }
  if (roomType) {
    int server = json.friendServerNo;
    if (*roomType != RoomType::Friend) {
      const std::optional<MstRoomDto> room = lobby.GetNowRoom(*roomType);
      server = room ? room->server_no : 0;
    }
    if (server > 0) return Url::RoomHub(server);
  }
  return {};
}

bool Room::SetRoomType(std::optional<RoomType> type) {
  roomType = type;
  return !GetHost(type).empty();
}

bool Room::IsConnectEnd() const { return user_ && !user_->roomMember.RoomId.empty(); }

int Room::GetPlayerId(const std::vector<RoomMember>& members, const RoomMember& self) {
  for (int i = 0; i < std::ssize(members); ++i) {
    if (members[i].PlayerId == self.PlayerId) return i;
  }
  return -1;
}

void Room::SetCPUEntryWaitTime(float seconds) { cpuEntryTime_ = Time::Unscaled() + seconds; }

float Room::GetCPUEntryWaitTime() const {
  return static_cast<float>(cpuEntryTime_ - Time::Unscaled());
}

// Running the asynchronous operations

Pending<bool> Room::Run(Routine steps) {
  Pending<bool> done;
  StartRoutine(Finishing(std::move(steps), done));
  return done;
}

Routine Room::Finishing(Routine steps, Pending<bool> done) {
  bool succeeded = false;
  try {
    co_await steps;
    succeeded = true;
  } catch (const std::exception& failure) {
    Log(fmt::format("Room: {}", failure.what()));
  } catch (...) {
    Log("Room: an unknown failure");
  }
  done.Resolve(succeeded);
}

Pending<bool> Room::SetUp() { return Run(SetUpSteps()); }
Pending<bool> Room::Connect() { return Run(ConnectSteps()); }
Pending<bool> Room::RunJoin(bool comeback, std::optional<RoomType> type,
                            std::optional<FriendGameSettingData> friendData, int tryCount) {
  return Run(RunJoinSteps(comeback, type, std::move(friendData), tryCount));
}
Pending<bool> Room::Ready(bool requestInit) { return Run(ReadySteps(requestInit)); }
Pending<bool> Room::Act(Command command, bool sub) {
  return Run(ActSteps(std::move(command), sub));
}
Pending<bool> Room::Stamp(int stampId) { return Run(StampSteps(stampId)); }
Pending<bool> Room::RunLeave() { return Run(RunLeaveSteps()); }
Pending<bool> Room::ContextDispose(std::shared_ptr<User> user) {
  return Run(ContextDisposeSteps(std::move(user), true));
}
Pending<bool> Room::Reconnect() { return Run(ReconnectSteps()); }

Pending<bool> Room::Shutdown(bool refreshSubject) {
  if (Room* room = Slot().instance.Get()) return room->Run(room->ShutdownSteps(refreshSubject));
  Pending<bool> done;
  done.Resolve(true);
  return done;
}

// The channel

Routine Room::SetUpSteps() {
  Slot().quit = false;
  NetworkWatchSetUp();
  co_await ConnectSteps();
}

Routine Room::ConnectSteps() {
  if (channel_) co_await ShutdownSteps(false);

  const std::string host = GetHost(roomType);
  if (host.empty()) {
    Log("Room: the host is empty");
    co_return;
  }
  channel_ = HubChannel::Create(host, Url::RoomHubPort());
  hostUrl_ = host;
  Log(channel_->Target());
  LogChannelState();

  const std::shared_ptr<HubChannel> channel = channel_;
  const auto giveUp = std::make_shared<std::stop_source>();
  const Pending<bool> connected = WaitForConnected(channel, giveUp);
  const double deadline = Time::Unscaled() + kConnectWaitSeconds;
  const Until readyOrLate(
      [connected, deadline] { return connected.IsReady() || Time::Unscaled() >= deadline; });
  co_await readyOrLate;
  giveUp->request_stop();
  const bool ready = co_await connected;
  LogChannelState();
  if (!ready) {
    Log(fmt::format("Room: {} did not get ready within {} s", channel->Target(),
                    kConnectWaitSeconds));
    LogChannelState();
  }
}

// The wait ends at the first of: ready, `giveUp`, the room gone, or its time in real seconds.
Pending<bool> Room::WaitForConnected(std::shared_ptr<HubChannel> channel,
                                     std::shared_ptr<std::stop_source> giveUp) {
  Pending<bool> ready;
  RunInBackground(*this, [channel = std::move(channel), giveUp = std::move(giveUp),
                          ready](const std::stop_token& stop) {
    const std::stop_callback forward(stop, [&giveUp] { giveUp->request_stop(); });
    const bool connected = channel->WaitForConnected(kConnectWaitSeconds, giveUp->get_token());
    MainThread::Post([ready, connected] { ready.Resolve(connected); });
  });
  return ready;
}

void Room::LogChannelState() const {
  Log(channel_ ? HubChannel::StateName(channel_->GetState()) : "channel == null");
}

Routine Room::ShutdownSteps(bool refreshSubject) {
  ClearCheckAlive();
  Log("Shutdown");
  if (refreshSubject) RefreshSubject();

  // Whatever is set up from here on is left alone: only the old connection and channel close.
  const std::shared_ptr<User> user = std::exchange(user_, nullptr);
  const std::shared_ptr<HubChannel> channel = std::exchange(channel_, nullptr);
  co_await ContextDisposeSteps(user, false);
  Retire(channel);
}

// A channel that is given up is closed, at once or by the background shutdown; either way it is
// asked to connect no more.
void Room::Retire(const std::shared_ptr<HubChannel>& channel) {
  if (!channel) return;
  if (OnlineGameParameter::Get().ShutdownType != 0) {
    ChannelShutdown(channel);
  } else {
    private_->closingChannels.push_back(channel);
    diraraz::StartRoutine(private_->shutdownLoops, ShutdownRequest(channel));
  }
}

void Room::ChannelShutdown(const std::shared_ptr<HubChannel>& channel) {
  if (!channel || channel->GetState() == HubChannel::State::Shutdown) return;
  channel->Shutdown();
  if (!IsQuit()) Log("ShutdownEnd");
}

// An old channel is kept open only so that the server sees the end of its stream, which needs a
// connection. One that has none is closed at once: dialling it again would tell the server nothing,
// and with the server gone it would dial without end.
Routine Room::ShutdownRequest(std::shared_ptr<HubChannel> channel) {
  int readyPolls = 0;
  while (true) {
    const HubChannel::State state = channel->GetState();
    if (state == HubChannel::State::Shutdown) break;
    if (state != HubChannel::State::Ready || ++readyPolls >= kShutdownReadyPolls) {
      ChannelShutdown(channel);
      break;
    }
    co_await RealSeconds(kShutdownPollSeconds);
  }
  std::erase(private_->closingChannels, channel);
}

// Hub connections

std::shared_ptr<Room::User> Room::Create() {
  if (!channel_) throw std::runtime_error("There is no channel to the room hub");
  auto user = std::make_shared<User>();
  user->generateId = UserCustom::GenerateId();
  user->platform = PlatformNow::Current();
  user->userName = SaveData::UserName.Get();
  ConnectAction(user);
  Log("Create " + user->userName);
  return user;
}

void Room::ConnectAction(const std::shared_ptr<User>& user) {
  user->client = RoomHubClient::Connect(channel_, *this, *this);
  StartRoutine(WatchStreamEnd(user));
}

// The end of a connection whose try failed starts nothing: that try has been counted, and the next
// one, or the error after the last, follows from it. A reconnect of its own would count its tries
// afresh, so that a server that refuses every stream would be asked again and again without end.
Routine Room::WatchStreamEnd(std::shared_ptr<User> user) {
  const Pending<bool> ended = user->client->WaitForDisconnect();
  co_await ended;
  if (user->tryFailed) {
    Log("The stream of a failed try has ended");
  } else {
    Log("Reconnect from WaitForDisconnect");
    Reconnect();
  }
  user->streamEndHandled.Resolve(true);
}

Routine Room::ContextDisposeSteps(std::shared_ptr<User> user, bool awaitStreamEnd) {
  if (!user || !user->client) co_return;
  if (!user->client->IsDisposed()) {
    Log("Dispose Context");
    user->client->Dispose();
    private_->streamEnds.push_back(user->streamEndHandled);
  }
  if (awaitStreamEnd) co_await AwaitStreamEnds();
}

// A connection that is closed tells its listeners so before the next one says anything, so that
// they never take the old connection's end for the new one's.
Routine Room::AwaitStreamEnds() {
  const double deadline = Time::Unscaled() + kStreamEndWaitSeconds;
  std::vector<Pending<bool>>& ends = private_->streamEnds;
  co_await Until([&ends, deadline] {
    std::erase_if(ends, [](const Pending<bool>& end) { return end.IsReady(); });
    return ends.empty() || Time::Unscaled() >= deadline;
  });
  ends.clear();
}

// Taking a seat

Routine Room::RunJoinSteps(bool comeback, std::optional<RoomType> type,
                           std::optional<FriendGameSettingData> friendData, int tryCount) {
  co_await ContextDisposeSteps(user_, false);

  std::string failure;
  std::shared_ptr<User> made;
  try {
    made = user_ = Create();
    co_await AwaitStreamEnds();
    co_await JoinCall(made, comeback, type, friendData);
  } catch (const std::exception& caught) {
    failure = caught.what();
  }
  if (failure.empty()) co_return;
  if (made) made->tryFailed = true;

  OnlineLog::Add(fmt::format("RunJoin tryCount = {}", tryCount));
  OnlineLog::Add(failure);
  if (tryCount >= OnlineGameParameter::Get().RunJoinRetryMax) {
    // The last try's channel is given up as well; the next set-up or reconnect makes a new one.
    Retire(std::exchange(channel_, nullptr));
    disconnectedSubject.Emit(DisconnectType::Error);
    co_return;
  }
  co_await ConnectSteps();
  co_await RunJoinSteps(comeback, type, std::move(friendData), tryCount + 1);
}

Routine Room::JoinCall(std::shared_ptr<User> user, bool comeback, std::optional<RoomType> type,
                       std::optional<FriendGameSettingData> friendData) {
  RoomHubClient& client = *user->client;

  if (comeback) {
    const auto pending = client.Comeback(user->generateId, user->platform, ver_);
    const auto answer = co_await pending;
    const ComebackResult result = Take(answer, "Comeback");
    user->roomMember = result.RoomMember;
    Log(fmt::format("ComebackSuccess\n{}", kMemberTypeName));
    comebackSubject.Emit(result);
    co_return;
  }

  if (!type) throw std::runtime_error("No room type to join");
  const OnlineJson& json = LobbyRecord();
  const int eventId = json.eventId;

  if (*type == RoomType::Friend) {
    const FriendGameSettingData request = friendData.value_or(FriendGameSettingData());
    const bool withRequest = friendData.has_value();
    const bool search =
        withRequest && request.requestType == FriendGameSettingData::RequestType::Search;
    const bool create =
        withRequest && request.requestType == FriendGameSettingData::RequestType::Create;
    const auto pending =
        client.FriendCreateOrJoin(user->generateId, user->platform, ver_, eventId, user->userName,
                                  create, search, request.roomName, request.passWord, request.rule,
                                  request.cpuCount, request.timeRule, request.isBonus);
    const auto answer = co_await pending;
    JoinResult result = Take(answer, "FriendCreateOrJoin");
    if (!search) {
      user->roomMember = result.RoomMember;
      Log(fmt::format("JoinSuccess\n{}", kMemberTypeName));
    }
    result.friendGameSettingData = std::move(friendData);
    joinSubject.Emit(result);
    co_return;
  }

  if (std::ssize(json.infoList) <= static_cast<int>(RoomType::d) ||
      !json.infoList[static_cast<int>(RoomType::d)]) {
    throw std::runtime_error("The lobby record has no stage of the month");
  }
  const DateType dateType = json.infoList[static_cast<int>(RoomType::d)]->dateType;
  const auto pending = client.Join(user->generateId, user->platform, ver_, eventId, user->userName,
                                   static_cast<int>(*type), static_cast<int>(dateType));
  const auto answer = co_await pending;
  JoinResult result = Take(answer, "Join");
  user->roomMember = result.RoomMember;
  SetCPUEntryWaitTime(result.TimeLimitSec);
  Log(fmt::format("JoinSuccess\n{}", kMemberTypeName));
  Log("user.roomMember.RoomId = " + user->roomMember.RoomId);
  result.friendGameSettingData = std::move(friendData);
  joinSubject.Emit(result);
}

// Calls while seated. Without a hub connection they fail.

namespace {

Room::User& Seated(const std::shared_ptr<Room::User>& user) {
  if (!user || !user->client) throw std::runtime_error("There is no hub connection");
  return *user;
}

}  // namespace

Routine Room::ReadySteps(bool requestInit) {
  const std::shared_ptr<User> user = user_;
  const User& own = Seated(user);
  const auto pending =
      own.client->Ready(own.roomMember.RoomId, own.generateId, own.platform, requestInit);
  const auto answer = co_await pending;
  const std::optional<GamePack> pack = Take(answer, "Ready");
  if (requestInit) readySubject.Emit(pack);
}

Routine Room::ActSteps(Command command, bool sub) {
  const std::shared_ptr<User> user = user_;
  const User& own = Seated(user);
  const auto pending =
      own.client->Act(own.roomMember.RoomId, own.generateId, own.platform, std::move(command), sub);
  const auto answer = co_await pending;
  Take(answer, "Act");
}

Routine Room::StampSteps(int stampId) {
  const std::shared_ptr<User> user = user_;
  const User& own = Seated(user);
  const auto pending =
      own.client->Stamp(own.roomMember.RoomId, own.generateId, own.platform, stampId);
  const auto answer = co_await pending;
  Take(answer, "Stamp");
}

Routine Room::RunLeaveSteps() {
  const std::shared_ptr<User> user = user_;
  User& own = Seated(user);
  const auto pending = own.client->Leave(own.roomMember.RoomId, own.generateId, own.platform);
  const auto answer = co_await pending;
  if (Take(answer, "Leave")) {
    own.roomMember = RoomMember::Create();
    SaveData::RoomIdSave.Set("");
    OnlineGameState::ResetStampMutePlayer();
    FriendRoom::ResetCustamRule();
  }
  co_await ContextDisposeSteps(user, true);
}

// Receiving

void Room::OnJoin(const JoinResponse& response) {
  if (response.Members) onJoinSubject.Emit(response);
}

void Room::OnAct(const ActResponse& response) {
  if (response.Members) onActSubject.Emit(response);
}

void Room::OnStamp(const StampResponse& response) { onStampSubject.Emit(response); }

void Room::OnResult(const ResultResponse& response) {
  Log(response.Result);
  onResultSubject.Emit(response);
}

// Liveness

void Room::OnCheckAlive() { StartRoutine(CheckAliveReply()); }

Routine Room::CheckAliveReply() {
  const std::shared_ptr<User> user = user_;
  if (!user || !user->client) co_return;
  const auto pending = user->client->CheckAlive(user->generateId, user->platform);
  const auto answer = co_await pending;
  if (!answer.Ok()) co_return;
  if (answer.value) {
    Log("CheckAlive = true");
  } else {
    Log("CheckAlive = false");
    disconnectedSubject.Emit(DisconnectType::CheckAliveFalse);
  }
  lastCheckAliveDate_ = Time::Now();
  private_->lastCheckAliveTime = Time::Unscaled();
}

void Room::CheckAliveWatch() {
  if (!IsConnectEnd() || !private_->lastCheckAliveTime) return;
  const float limit = OnlineGameParameter::Get().FRCheckAlive;
  if (limit <= 0) return;
  if (Time::Unscaled() - *private_->lastCheckAliveTime > limit) {
    disconnectedSubject.Emit(DisconnectType::CheckAliveDelay);
  }
}

void Room::ClearCheckAlive() {
  lastCheckAliveDate_ = DateTime::Min();
  private_->lastCheckAliveTime.reset();
}

// Reachability

void Room::NetworkWatchSetUp() {
  RefreshSubject();
  ClearCheckAlive();
  private_->lastNetwork = Reachability::Current();
  private_->watchingNetwork = true;
}

void Room::RefreshSubject() { private_->watchingNetwork = false; }

// Leaving Wi-Fi or mobile data breaks the stream without ending it, so it is rebuilt; coming from
// no network at all, there is nothing to rebuild.
void Room::WatchNetwork() {
  const NetworkReachability now = Reachability::Current();
  const NetworkReachability last = private_->lastNetwork;
  if (now == last) return;
  private_->lastNetwork = now;
  if (!IsReachable(last)) return;
  networkChengeSubject.Emit({last, now});
  Reconnect();
}

// Reconnecting

Routine Room::ReconnectSteps() {
  if (reconnecting_ || IsQuit()) co_return;
  reconnecting_ = true;
  disconnectedSubject.Emit(DisconnectType::Reconnect);
  if (!autoReconnecting) {
    reconnecting_ = false;
    co_return;
  }

  try {
    co_await ConnectSteps();
    co_await RunJoinSteps(true, RoomType::a, std::nullopt, 0);
    // Also after a comeback that failed or found no room: the listeners act on what came before.
    reconnectedSubject.Emit(0);
  } catch (const std::exception& failure) {
    Log(fmt::format("Reconnect: {}", failure.what()));
  }
  reconnecting_ = false;
}

void Room::ForceReconnect(std::string info) {
  if (SaveData::RoomIdSave.Get().empty()) return;
  const double sinceLast = Time::Unscaled() - lastForceReconnectTime_;
  const bool hasClient = user_ && user_->client;
  OnlineLog::Add(fmt::format("Try ForceReconnect info:{} {} {} {} {}", info, Flag(autoReconnecting),
                             sinceLast, Flag(reconnecting_), Flag(hasClient)));
  if (!hasClient || !autoReconnecting || reconnecting_ ||
      sinceLast <= OnlineGameParameter::Get().ForceReconnectIntervalTime) {
    return;
  }
  OnlineLog::Add("ForceReconnect info:" + info);
  lastForceReconnectTime_ = Time::Unscaled();
  Reconnect();
}

}  // namespace diraraz
