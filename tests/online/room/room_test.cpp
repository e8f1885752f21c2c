#include "online/room/room.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/log.h"
#include "base/record_codec.h"
#include "base/text.h"
#include "devserver/content.h"
#include "foundation/save/save_data.h"
#include "online/online_log.h"
#include "platform/net/hub_channel.h"
#include "platform/net/reachability.h"
#include "platform/scene/clock.h"
#include "server/user_custom.h"
#include "session/lobby_state.h"
#include "session/online_game_parameter.h"
#include "support/fake_hub.h"
#include "support/frame_test.h"

namespace diraraz {
namespace {

using namespace std::chrono_literals;
using enum NetworkReachability;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kTrue = "\xC3";
constexpr std::string_view kFalse = "\xC2";

std::string_view Name(Room::DisconnectType type) {
  switch (type) {
    case Room::DisconnectType::Reconnect:
      return "Reconnect";
    case Room::DisconnectType::CheckAliveFalse:
      return "CheckAliveFalse";
    case Room::DisconnectType::Error:
      return "Error";
    case Room::DisconnectType::CheckAliveDelay:
      return "CheckAliveDelay";
  }
  return "?";
}

RoomMember Seat(std::string roomId, int playerId = 2) {
  RoomMember member;
  member.RoomId = std::move(roomId);
  member.PlayerId = playerId;
  return member;
}

// One room of each kind on server 1, and the friend rooms there too.
OnlineJson Lobby() {
  OnlineJson json = devserver::Content::OneRoomLobby();
  json.eventId = 7;
  json.friendServerNo = 1;
  return json;
}

// The lines of the online log that begin with `prefix`.
int LinesStartingWith(std::string_view prefix) {
  int count = 0;
  for (const std::string& line : Split(OnlineLog::GetLogText(), "\n")) {
    count += line.starts_with(prefix);
  }
  return count;
}

class RoomTest : public FrameTest {
 protected:
  RoomTest() {
    HubClientInitializer::Register();
    UserCustom::SetGenerateId("g");
    SaveData::UserName.Set("名前");
    Reachability::Override(ReachableViaLocalAreaNetwork);
    LobbyState::Get().OnlineJsonData = Lobby();
    room = Room::Instance().Get();
    room->disconnectedSubject.Subscribe(
        listener, [this](Room::DisconnectType type) { heard.emplace_back(Name(type)); });
    room->joinSubject.Subscribe(listener, [this](const JoinResult& result) {
      heard.push_back("join " + result.RoomMember.RoomId);
      lastJoin = result;
    });
    room->comebackSubject.Subscribe(listener, [this](const ComebackResult& result) {
      heard.push_back("comeback " + result.RoomMember.RoomId);
    });
    room->reconnectedSubject.Subscribe(listener,
                                       [this](int) { heard.emplace_back("reconnected"); });
    room->networkChengeSubject.Subscribe(listener, [this](const auto& change) {
      heard.push_back(fmt::format("network {}>{}", static_cast<int>(change.first),
                                  static_cast<int>(change.second)));
    });
    RunFrame();
  }

  static bool Settle(const Pending<bool>& done) {
    return RunFramesUntil([&] { return done.IsReady(); }) && done.Value();
  }

  // The next call on the newest stream, once the room has sent it.
  HubCall NextCall(std::string_view name) {
    std::optional<HubCall> call;
    RunFramesUntil([&] {
      const auto streams = hub.Streams();
      if (!streams.empty()) call = streams.back()->NextCall(0ms);
      return call.has_value();
    });
    EXPECT_TRUE(call) << "no call of " << name;
    if (!call) return {};
    EXPECT_EQ(call->methodId, HubMethodId(name));
    return *call;
  }

  void Answer(const HubCall& call, std::string_view result) {
    hub.Stream()->Push(FakeHub::Answer(call, std::string(result)));
  }
  void Fail(const HubCall& call) {
    hub.Stream()->Push(FakeHub::Error(call.messageId.value_or(0), 13, std::nullopt, "boom"));
  }

  // Joins room "r" at seat 2, with 30 seconds until the computer fills the room.
  void TakeSeat() {
    ASSERT_TRUE(room->SetRoomType(RoomType::d));
    ASSERT_TRUE(Settle(room->SetUp()));
    const auto joined = room->RunJoin(false, RoomType::d, std::nullopt);
    Answer(NextCall("Join"), ToBytes(JoinResult{.RoomMember = Seat("r"), .TimeLimitSec = 30}));
    ASSERT_TRUE(Settle(joined));
    ASSERT_TRUE(room->IsConnectEnd());
    heard.clear();
  }

  void ComeBackTo(std::string roomId) {
    Answer(NextCall("Comeback"), ToBytes(ComebackResult{.RoomMember = Seat(std::move(roomId))}));
  }

  void AnswerLiveness() {
    hub.Stream()->Push(FakeHub::Broadcast(HubMethodId("OnCheckAlive"), "\xC0"));
    const DateTime before = room->lastCheckAliveDate();
    Answer(NextCall("CheckAlive"), kTrue);
    RunFramesUntil([&] { return room->lastCheckAliveDate() != before; });
  }

  // Lets what the last case closed be heard of, and starts the log and the events again.
  void Quiet() {
    RunFramesUntil([] { return false; }, 50ms);
    OnlineLog::Reset();
    heard.clear();
  }

  FakeHub hub;
  Room* room = nullptr;
  Owner listener;
  std::vector<std::string> heard;
  std::optional<JoinResult> lastJoin;
};

TEST_F(RoomTest, ARoomTypeHasAServerOnlyWhenTheLobbyNamesOne) {
  OnlineJson& json = *LobbyState::Get().OnlineJsonData;
  EXPECT_TRUE(room->SetRoomType(RoomType::Friend));
  EXPECT_TRUE(room->SetRoomType(RoomType::d));
  EXPECT_FALSE(room->SetRoomType(std::nullopt));

  json.friendServerNo = 0;
  json.infoList[3]->mstRoomDtoList[0].server_no = 0;
  EXPECT_FALSE(room->SetRoomType(RoomType::Friend));
  EXPECT_FALSE(room->SetRoomType(RoomType::d));

  json.server_no_result = 2;  // A result without its room is not resumed.
  EXPECT_FALSE(room->SetRoomType(std::nullopt));
  SaveData::RoomIdSave.Set("r");
  EXPECT_TRUE(room->SetRoomType(std::nullopt));
  EXPECT_EQ(room->roomType, std::nullopt);

  LobbyState::Get().OnlineJsonData.reset();
  EXPECT_FALSE(room->SetRoomType(RoomType::Friend));
}

TEST_F(RoomTest, BroadcastsWithoutMembersArePassedOver) {
  TakeSeat();
  std::vector<std::string> broadcasts;
  room->onJoinSubject.Subscribe(listener, [&](const JoinResponse& response) {
    broadcasts.push_back(fmt::format("join {}", response.CpuNum));
  });
  room->onActSubject.Subscribe(listener, [&](const ActResponse&) { broadcasts.push_back("act"); });
  room->onStampSubject.Subscribe(listener, [&](const StampResponse& response) {
    broadcasts.push_back(fmt::format("stamp {}", response.StampId));
  });
  const auto push = [&](std::string_view name, const std::string& body) {
    hub.Stream()->Push(FakeHub::Broadcast(HubMethodId(name), body));
  };
  push("OnJoin", ToBytes(JoinResponse{.CpuNum = 1}));
  push("OnJoin", ToBytes(JoinResponse{.Members = std::vector{Seat("r")}, .CpuNum = 2}));
  push("OnAct", ToBytes(ActResponse{}));
  push("OnAct", ToBytes(ActResponse{.Members = std::vector{Seat("r")}}));
  push("OnStamp", ToBytes(StampResponse{.PlayerId = 1, .StampId = 5}));
  RunFramesUntil([&] { return broadcasts.size() >= 3; });
  EXPECT_THAT(broadcasts, ElementsAre("join 2", "act", "stamp 5"));
}

TEST_F(RoomTest, AJoinIsTriedThreeTimesThroughFreshChannelsAndThenReportsOneError) {
  struct Case {
    std::string_view failure;
    std::function<void()> breakIt;
    bool callsSent;
    std::size_t channels;
  };
  const Case cases[] = {
      {"the server refuses", [] {}, true, 3},
      {"no lobby record", [] { LobbyState::Get().OnlineJsonData.reset(); }, false, 0},
      {"no stage of the month",
       [] {
         LobbyState::Get().OnlineJsonData->server_no = 1;  // The host comes from a restore.
         LobbyState::Get().OnlineJsonData->infoList.clear();
       },
       false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failure);
    LobbyState::Get().OnlineJsonData = Lobby();
    c.breakIt();
    room->SetRoomType(RoomType::d);
    ASSERT_TRUE(Settle(room->SetUp()));
    Quiet();
    const std::size_t channelsBefore = hub.Targets().size();

    const auto joined = room->RunJoin(false, RoomType::d, std::nullopt);
    for (int attempt = 0; attempt < 3 && c.callsSent; ++attempt) Fail(NextCall("Join"));
    EXPECT_TRUE(Settle(joined));

    EXPECT_EQ(hub.Targets().size() - channelsBefore, c.channels - (c.channels > 0));
    EXPECT_EQ(LinesStartingWith("RunJoin tryCount = 0 "), 1);
    EXPECT_EQ(LinesStartingWith("RunJoin tryCount = 1 "), 1);
    EXPECT_EQ(LinesStartingWith("RunJoin tryCount = 2 "), 1);
    EXPECT_EQ(LinesStartingWith("RunJoin tryCount = 3 "), 0);
    // The connections of the failed tries end without a word: the listeners hear the one error.
    EXPECT_THAT(heard, ElementsAre("Error"));
  }
}

TEST_F(RoomTest, AFriendSearchAnswersWithoutTakingTheSeat) {
  using enum FriendGameSettingData::RequestType;
  for (const auto request : {Search, Join}) {
    SCOPED_TRACE(static_cast<int>(request));
    ASSERT_TRUE(room->SetRoomType(RoomType::Friend));
    ASSERT_TRUE(Settle(room->SetUp()));
    const FriendGameSettingData data{.requestType = request, .roomName = "部屋", .passWord = "1"};
    const auto joined = room->RunJoin(false, RoomType::Friend, data);
    Answer(NextCall("FriendCreateOrJoin"), ToBytes(JoinResult{.RoomMember = Seat("f")}));
    ASSERT_TRUE(Settle(joined));

    ASSERT_TRUE(lastJoin && lastJoin->friendGameSettingData);
    EXPECT_EQ(lastJoin->friendGameSettingData->requestType, request);
    EXPECT_EQ(lastJoin->RoomMember.RoomId, "f");
    EXPECT_EQ(room->IsConnectEnd(), request == Join);
  }
}

TEST_F(RoomTest, TheJoinAnswerSetsWhenTheComputerTakesTheEmptySeats) {
  TakeSeat();
  EXPECT_NEAR(room->GetCPUEntryWaitTime(), 30, 0.5);
  EXPECT_TRUE(room->IsCPUEntryArmed());
  RunFrame(30.5);
  EXPECT_LT(room->GetCPUEntryWaitTime(), 0);
}

TEST_F(RoomTest, LeavingFreesTheSeatOnlyWhenTheServerAgrees) {
  for (const std::string_view answer : {kFalse, kTrue}) {
    const bool left = answer == kTrue;
    SCOPED_TRACE(left);
    TakeSeat();
    SaveData::RoomIdSave.Set("r");
    const auto leaving = room->RunLeave();
    Answer(NextCall("Leave"), answer);
    ASSERT_TRUE(Settle(leaving));

    EXPECT_EQ(room->IsConnectEnd(), !left);
    EXPECT_EQ(SaveData::RoomIdSave.Get(), left ? "" : "r");
    EXPECT_TRUE(hub.Stream()->WritesClosed());
    // The closed stream still says so: it is how a waiting screen learns that the player left.
    EXPECT_THAT(heard, ElementsAre("Reconnect"));
  }
}

TEST_F(RoomTest, CallsWithoutAConnectionFailAndSendNothing) {
  EXPECT_FALSE(Settle(room->Ready(true)));
  EXPECT_FALSE(Settle(room->Act(Command(), false)));
  EXPECT_FALSE(Settle(room->Stamp(5)));
  EXPECT_FALSE(Settle(room->RunLeave()));
  EXPECT_THAT(hub.Streams(), IsEmpty());
}

TEST_F(RoomTest, OnlyAReadyThatAsksForTheRoundPublishesThePackOrItsAbsence) {
  TakeSeat();
  std::vector<std::optional<GamePack>> packs;
  room->readySubject.Subscribe(listener,
                               [&](const std::optional<GamePack>& pack) { packs.push_back(pack); });
  for (const bool requestInit : {false, true}) {
    const auto ready = room->Ready(requestInit);
    Answer(NextCall("Ready"), ToBytes(GamePack{.State = KyokuState::Playing}));
    EXPECT_TRUE(Settle(ready));
  }
  ASSERT_EQ(packs.size(), 1u);
  EXPECT_TRUE(packs[0]);

  // Once the game is over, the room has none to give.
  const auto over = room->Ready(true);
  Answer(NextCall("Ready"), ToBytes(std::optional<GamePack>()));
  EXPECT_TRUE(Settle(over));
  ASSERT_EQ(packs.size(), 2u);
  EXPECT_FALSE(packs[1]);
}

TEST_F(RoomTest, OverdueLivenessIsReportedEverySecondFromTheFirstAnswerOn) {
  TakeSeat();
  RunFrame(30);
  RunFrame(1);
  EXPECT_THAT(heard, IsEmpty());  // Before the first answer there is nothing to be late for.

  AnswerLiveness();
  RunFrame(9.9);
  EXPECT_THAT(heard, IsEmpty());
  RunFrame(1);
  RunFrame(1);
  EXPECT_THAT(heard, ElementsAre("CheckAliveDelay", "CheckAliveDelay"));

  AnswerLiveness();
  heard.clear();
  OnlineGameParameter::SetInfo("_______0");
  RunFrame(20);
  RunFrame(1);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(RoomTest, LeavingWifiOrMobileDataReconnectsAndFindingANetworkDoesNot) {
  ASSERT_TRUE(room->SetRoomType(RoomType::d));
  ASSERT_TRUE(Settle(room->SetUp()));
  for (const auto network : {ReachableViaCarrierDataNetwork, NotReachable,
                             ReachableViaLocalAreaNetwork, ReachableViaLocalAreaNetwork}) {
    Reachability::Override(network);
    RunFrame();
  }
  EXPECT_THAT(heard, ElementsAre("network 2>1", "Reconnect", "network 1>0", "Reconnect"));
}

TEST_F(RoomTest, AForcedReconnectWaitsForTheIntervalSinceTheLastOne) {
  TakeSeat();
  room->autoReconnecting = true;
  room->ForceReconnect("no room");
  EXPECT_EQ(OnlineLog::GetLogText(), "");  // Without a saved room there is nothing to return to.

  SaveData::RoomIdSave.Set("r");
  OnlineGameParameter::SetInfo("______60");
  RunFrame(60);
  room->ForceReconnect("first");
  ComeBackTo("r");
  ASSERT_TRUE(RunFramesUntil([&] { return !room->reconnecting(); }));
  room->ForceReconnect("soon");
  RunFrame(60);
  room->ForceReconnect("later");
  ComeBackTo("r");
  ASSERT_TRUE(RunFramesUntil([&] { return !room->reconnecting(); }));

  EXPECT_EQ(LinesStartingWith("ForceReconnect info:first "), 1);
  EXPECT_EQ(LinesStartingWith("Try ForceReconnect info:soon True "), 1);
  EXPECT_EQ(LinesStartingWith("ForceReconnect info:soon "), 0);
  EXPECT_EQ(LinesStartingWith("ForceReconnect info:later "), 1);
  // The old connections that each reconnect closed add nothing while it runs.
  EXPECT_THAT(heard, ElementsAre("Reconnect", "comeback r", "reconnected", "Reconnect",
                                 "comeback r", "reconnected"));
}

TEST_F(RoomTest, AStreamThatEndsIsOnlyReportedWhileTheTableWantsNoReconnects) {
  TakeSeat();
  hub.Stream()->End();
  ASSERT_TRUE(RunFramesUntil([&] { return !heard.empty(); }));
  RunFramesUntil([] { return false; }, 50ms);
  EXPECT_THAT(heard, ElementsAre("Reconnect"));
  EXPECT_EQ(hub.Targets().size(), 1);
  EXPECT_TRUE(room->IsConnectEnd());  // The seat is kept for a later comeback.
}

TEST_F(RoomTest, AComebackIsFollowedByTheReconnectedEventEvenWhenItFails) {
  struct Case {
    std::string_view server;
    std::function<void()> answer;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"the room is gone", [this] { ComeBackTo(""); }, {"Reconnect", "comeback ", "reconnected"}},
      {"the server fails",
       [this] {
         for (int attempt = 0; attempt < 3; ++attempt) Fail(NextCall("Comeback"));
       },
       {"Reconnect", "Error", "reconnected"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.server);
    TakeSeat();
    room->autoReconnecting = true;
    hub.Stream()->End();
    c.answer();
    ASSERT_TRUE(RunFramesUntil([&] { return heard.size() >= c.heard.size(); }));
    RunFrame();
    EXPECT_EQ(heard, c.heard);
    room->autoReconnecting = false;
  }
}

// The server takes connections but no stream. Each stream that it refuses is one of the
// reconnect's three tries, and the last one's end starts no reconnect of its own; so nothing more
// is asked in the time that the table takes to leave for the title after the error.
TEST_F(RoomTest, AReconnectToAServerThatRefusesEveryStreamStopsAfterThreeTries) {
  TakeSeat();
  room->autoReconnecting = true;
  const std::size_t streamsBefore = hub.Streams().size();
  hub.SetRefusingStreams(true);
  hub.Stream()->End();
  RunFramesUntil([] { return false; }, 3500ms);

  EXPECT_EQ(hub.Streams().size() - streamsBefore, 3);
  EXPECT_EQ(LinesStartingWith("RunJoin tryCount = "), 3);
  EXPECT_THAT(heard, ElementsAre("Reconnect", "Error", "reconnected"));
  room->autoReconnecting = false;
}

// The server dies mid-round and stays dead. The reconnect dials it for its three tries, each of
// which dials when it begins and then once a second while it waits for as long as a connect may;
// after the error nothing dials any more, at the title neither, and when the server is back no
// forgotten channel rushes to it.
TEST_F(RoomTest, AHubThatIsGoneIsDialledForTheReconnectsTriesAndNoMore) {
  // One second of the clock, with a little real time for the waits on other threads.
  const auto aSecond = [this] {
    RunFrame(1);
    for (int i = 0; i < 10; ++i) {
      std::this_thread::sleep_for(1ms);
      RunFrame(0);
    }
    hub.DialAgain();
  };
  TakeSeat();
  room->autoReconnecting = true;
  const int before = hub.ConnectionAttempts();
  hub.SetRefusing(true);
  hub.Stream()->End();
  for (int second = 0; second < 60; ++second) aSecond();
  EXPECT_THAT(heard, ElementsAre("Reconnect", "Error", "reconnected"));
  constexpr int kTries = 3;
  constexpr int kConnectSeconds = 10;
  EXPECT_LE(hub.ConnectionAttempts() - before, kTries * (1 + kConnectSeconds + 1));

  // The table leaves for the title, whose online reset closes the room.
  room->autoReconnecting = false;
  Room::Shutdown(true);
  const int atTheTitle = hub.ConnectionAttempts();
  const std::size_t streams = hub.Streams().size();
  for (int second = 0; second < 60; ++second) aSecond();
  hub.SetRefusing(false);
  for (int second = 0; second < 5; ++second) aSecond();
  EXPECT_EQ(hub.ConnectionAttempts(), atTheTitle);
  EXPECT_EQ(hub.Streams().size(), streams);
}

// The server answers the comeback and at once tells the seats' status. The answer comes first on
// the stream, so it takes effect first, though both arrive within one frame.
TEST_F(RoomTest, AnAnswerTakesEffectBeforeTheBroadcastBehindIt) {
  TakeSeat();
  room->onActSubject.Subscribe(listener, [this](const ActResponse&) {
    heard.push_back(fmt::format("status, seated {}", room->IsConnectEnd()));
  });
  const auto back = room->RunJoin(true, RoomType::a, std::nullopt);
  const HubCall comeback = NextCall("Comeback");
  heard.clear();
  ActResponse status;
  status.Members = std::vector<RoomMember>{Seat("r")};
  hub.Stream()->Push(FakeHub::Answer(comeback, ToBytes(ComebackResult{.RoomMember = Seat("r")})));
  hub.Stream()->Push(FakeHub::Broadcast(HubMethodId("OnAct"), ToBytes(status)));
  std::this_thread::sleep_for(50ms);  // Both are read before the next frame.
  ASSERT_TRUE(Settle(back));
  RunFramesUntil([&] { return heard.size() >= 2; });
  EXPECT_THAT(heard, ElementsAre("comeback r", "status, seated true"));
}

TEST_F(RoomTest, AClosedConnectionIsHeardOfBeforeTheNextOneSendsAnything) {
  TakeSeat();
  std::vector<std::string> atTheEnd;
  room->disconnectedSubject.Subscribe(listener, [&](Room::DisconnectType) {
    const auto streams = hub.Streams();
    atTheEnd.push_back(fmt::format("{} streams, {} frames on the newest, seated {}", streams.size(),
                                   streams.back()->Written().size(), room->IsConnectEnd()));
  });
  const auto back = room->RunJoin(true, RoomType::a, std::nullopt);
  ComeBackTo("r");
  ASSERT_TRUE(Settle(back));
  EXPECT_THAT(atTheEnd, ElementsAre("2 streams, 0 frames on the newest, seated false"));
  EXPECT_THAT(heard, ElementsAre("Reconnect", "comeback r"));
  EXPECT_TRUE(room->IsConnectEnd());
}

TEST_F(RoomTest, AnOldChannelIsClosedOnceItHasStayedReadyForFiveLooks) {
  std::atomic<int> closed = 0;
  const LogListener log([&](LogLevel, std::string_view line) { closed += line == "ShutdownEnd"; });
  room->SetRoomType(RoomType::d);
  ASSERT_TRUE(Settle(room->SetUp()));
  room->SetUp();  // The first look comes at once.
  for (int second = 1; second <= 3; ++second) RunFrame(1);
  EXPECT_EQ(closed, 0);
  RunFrame(1);
  EXPECT_EQ(closed, 1);

  OnlineGameParameter::SetInfo("__________1");  // Closes the old channel at once.
  room->SetUp();
  EXPECT_EQ(closed, 2);
}

TEST_F(RoomTest, QuittingWaitsForNoChannel) {
  hub.SetConnectDelay(1h);
  room->SetRoomType(RoomType::d);
  const auto setUp = room->SetUp();
  RunFrame();
  RunFrame();
  ASSERT_EQ(hub.Targets().size(), 1);

  Components::Quit();
  EXPECT_TRUE(Room::IsQuit());
  EXPECT_EQ(Room::Instance().Get(), room);
  // The end of the run waits for the background work: the connect wait must have been stopped
  // rather than left to run out.
  EndRun();
  EXPECT_EQ(hub.LapsedWaits(), 0);
  EXPECT_FALSE(setUp.IsReady());
}

}  // namespace
}  // namespace diraraz
