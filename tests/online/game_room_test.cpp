// The online table through the app's own room connection, against a hub that the test plays.
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "base/record_codec.h"
#include "devserver/content.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "online/hub/room_hub_client.h"
#include "online/online_game_manager.h"
#include "online/room/room.h"
#include "platform/net/reachability.h"
#include "server/user_custom.h"
#include "session/lobby_state.h"
#include "support/fake_hub.h"
#include "support/single_game.h"
#include "table/seats/player_controller.h"

namespace diraraz {
namespace {

using namespace std::chrono_literals;

// Seat 2 has the third turn: after the moves of seats 0 and 1 the user is to play.
constexpr int kUser = 2;

// One member for each seat, with ids from 0 upwards and a game status that is present but holds
// its defaults.
std::vector<RoomMember> Members() {
  std::vector<RoomMember> members;
  for (int id = 0; id < OnlineGameManager::PlayerCount; ++id) {
    RoomMember& member = members.emplace_back();
    member.RoomId = "r";
    member.PlayerId = id;
    member.Name = fmt::format("player {}", id);
    member.gameStatus.emplace();
  }
  return members;
}

// Drives the real Room over a fake hub. A test waits for a call that the room writes, answers it
// with its message id, and pushes broadcasts in between.
class OnlineRoomTableTest : public testing::Test {
 protected:
  OnlineRoomTableTest() {
    UserCustom::SetGenerateId("g");
    Reachability::Override(NetworkReachability::ReachableViaLocalAreaNetwork);
    LobbyState::Get().OnlineJsonData = devserver::Content::OneRoomLobby();
    // Plays three moves on a board of the test's own. Their records are what the hub later
    // broadcasts, so they fit the dealt hands.
    script.Run("♠3, ♣4, ♥5");
  }

  // The next call of the room, once it has sent one.
  HubCall NextCall(std::string_view name) {
    // Calls with another name are taken from the stream and dropped, so ask for calls in the order
    // in which the room sends them.
    std::optional<HubCall> call;
    game.app.WaitUntil([&] {
      const auto streams = hub.Streams();
      // The room writes from a worker of its own.
      if (streams.empty()) {
        std::this_thread::sleep_for(5ms);
      } else {
        // The short limit lets the app go on running frames while the room has nothing to send.
        call = streams.back()->NextCall(20ms);
      }
      return call && call->methodId == HubMethodId(name);
    });
    return *call;
  }

  // The room hears the hub on a worker of its own, so the frames leave it some real time.
  void WaitUntil(const std::function<bool()>& condition) {
    game.app.WaitUntil([&] {
      std::this_thread::sleep_for(2ms);
      return condition();
    });
  }

  void Answer(const HubCall& call, const std::string& result) {
    hub.Stream()->Push(FakeHub::Answer(call, result));
  }

  void Broadcast(std::vector<Command> moves) {
    const ActResponse act{.Members = Members(), .CommandList = std::move(moves)};
    hub.Stream()->Push(FakeHub::Broadcast(HubMethodId("OnAct"), ToBytes(act)));
  }

  // The order matters: the join is answered while RunJoin is pending, since joined gets ready only
  // through that answer, and the table opens once the room knows its seat.
  void SeatAndOpen() {
    Room& room = *Room::Instance();
    ASSERT_TRUE(room.SetRoomType(RoomType::a));
    const auto setUp = room.SetUp();
    WaitUntil([&] { return setUp.IsReady(); });
    const auto joined = room.RunJoin(false, RoomType::a, std::nullopt);
    RoomMember seat;
    seat.RoomId = "r";
    seat.PlayerId = kUser;
    Answer(NextCall("Join"), ToBytes(JoinResult{.RoomMember = seat, .TimeLimitSec = 30}));
    WaitUntil([&] { return joined.IsReady(); });

    TableMode::SetMode(GameMode::Online);
    SceneChange::FadeInOut(SceneName::Game);
    game.WaitForNextTable();
  }

  // Needs an engine, so wait for HasEngine before the first use.
  int Applied() const { return static_cast<int>(game.Engine().board.reproductionData.size()); }

  SingleGame game;
  FakeHub hub;
  // Declared ahead of script, which is built from it.
  const KyokuInit record = MakeRecord({"♠3 ♠9", "♣4 ♣10", "♥5 ♥J", "♦6 ♦Q"});
  TestRound script{record};
};

TEST_F(OnlineRoomTableTest, TheRoundComesFromTheReadyAnswerAndMovesFromTheBroadcasts) {
  SeatAndOpen();
  const GamePack pack{.kyokuInit = record,
                      .State = KyokuState::Playing,
                      .DefaultUserHaveTime = 13,
                      .OnePlayTime = 3.5f,
                      .OnePlayUseHaveTime = 6.5f,
                      .Members = Members()};
  Answer(NextCall("Ready"), ToBytes(pack));
  WaitUntil([&] {
    return game.Director().HasEngine() && game.Director().NowState() == RoundState::Game;
  });

  const auto& moves = script.board.reproductionData;
  // These are the moves of seats 0 and 1, which bring the turn to the user at seat 2.
  Broadcast({moves[0], moves[1]});
  WaitUntil([&] { return Applied() == 2; });
  game.WaitForTurn();
  EXPECT_EQ(Applied(), 2);

  ASSERT_TRUE(game.Director().ControlPlayer().AddCommand(moves[2], false));
  const HubCall act = NextCall("Act");
  // This answers the call itself with true. It must not apply the move, so the count stays at 2
  // until the broadcast below.
  Answer(act, "\xC3");
  game.app.Wait(1);
  EXPECT_EQ(Applied(), 2) << "the user's move waits for its echo";
  Broadcast({moves[2]});
  WaitUntil([&] { return Applied() == 3; });
}

}  // namespace
}  // namespace diraraz
