// The online table against the development server's room hub, over real gRPC on loopback.
#include <gmock/gmock.h>

#include "foundation/scenes/scene_change.h"
#include "lobby/home/lobby_state.h"
#include "online/online_game_parameter.h"
#include "online/online_log.h"
#include "online/room/room.h"
#include "platform/os/settings.h"
#include "server/user_custom.h"
#include "support/single_game.h"
#include "support/test_server.h"
#include "table/seats/player_controller.h"

namespace diraraz {
namespace {

using testing::HasSubstr;

// The ranked rooms of server 1.
OnlineJson Lobby() {
  OnlineJson json;
  json.infoList.resize(4);
  for (auto& info : json.infoList) {
    info.emplace();
    info->mstRoomDtoList = {{.id = 1, .active = 1, .server_no = 1}};
  }
  return json;
}

class OnlineTableJourney : public testing::Test {
 public:
  OnlineTableJourney() {
    server.Hub().Configure([](devserver::HubOptions& options) {
      options.timeScale = 0.1;
      options.humansToWait = 1;
    });
    Settings::Override("hub/port", std::to_string(server.HubPort()));
  }

  void WaitUntil(const std::function<bool()>& condition, double patience = Driver::kPatience) {
    WaitInRealTime(game.app, condition, patience);
  }

  // Takes a seat in a ranked room, and opens the table once the computers have filled it.
  void Join() {
    LobbyState::Get().OnlineJsonData = Lobby();
    Room& room = *Room::Instance();
    int seated = 0;
    room.onJoinSubject.Subscribe(listener, [&](const JoinResponse& x) {
      seated = x.CpuNum + static_cast<int>(x.Members.value_or(std::vector<RoomMember>()).size());
    });
    ASSERT_TRUE(room.SetRoomType(RoomType::a));
    const auto setUp = room.SetUp();
    WaitUntil([&] { return setUp.IsReady(); });
    const auto joined = room.RunJoin(false, RoomType::a, std::nullopt);
    WaitUntil([&] { return joined.IsReady() && seated == 4; });
    ASSERT_TRUE(joined.Value());

    TableMode::SetMode(GameMode::Online);
    SceneChange::FadeInOut(SceneName::Game);
    game.WaitForNextTable();
  }

  TestServer server;
  SingleGame game{{.launch = server.Launch()}};
  Owner listener;
};

TEST_F(OnlineTableJourney, APlayerWhoLetsEveryTurnRunOutIsSentBackToTheTitle) {
  Join();
  WaitUntil([&] { return game.Director().HasEngine(); });
  game.app.Screenshot("online_table");
  WaitUntil([&] { return game.app.Sees("一定時間操作がない為"); }, 300);
  game.app.WaitForScene("Title", 10);
}

// Plays by hand, each move that is asked for, until the last round's result. `drop` runs once the
// first round has this many moves.
int PlayToTheLastResult(OnlineTableJourney& journey, int dropAt, const std::function<void()>& drop);

TEST_F(OnlineTableJourney, AWholeRankedGameRunsToTheFinalResult) {
  Join();
  EXPECT_EQ(PlayToTheLastResult(*this, 0, {}), 3);
  game.app.Screenshot("online_last_round_result");
  game.app.Tap("最終結果へ");
  game.app.WaitFor("ホームへ");
}

TEST_F(OnlineTableJourney, AStreamThatEndsInPlayIsComeBackFromAndCaughtUpWith) {
  game.app.AllowError("ComeBackFinish!!");
  Join();
  bool dropped = false;
  const int rounds = PlayToTheLastResult(*this, 6, [&] {
    server.Hub().DropStream(UserCustom::GenerateId());
    dropped = true;
  });
  EXPECT_TRUE(dropped);
  EXPECT_EQ(rounds, 3);
  EXPECT_THAT(OnlineLog::GetLogText(), HasSubstr("comebackSubject call"));
}

int PlayToTheLastResult(OnlineTableJourney& journey, int dropAt,
                        const std::function<void()>& drop) {
  SingleGame& game = journey.game;
  int rounds = 0;
  bool wasRoundEnd = false;
  bool dropped = !drop;
  journey.WaitUntil(
      [&] {
        if (game.app.CanTap("最終結果へ")) return true;
        const auto root = GameRoot::Instance();
        if (!root || !root->dirarazManager.HasEngine()) return false;
        DirarazManager& director = root->dirarazManager;
        if (!dropped && std::ssize(director.Engine().board.reproductionData) >= dropAt) {
          dropped = true;
          drop();
        }
        const bool roundEnd = director.IsRoundEnd();
        if (roundEnd && !wasRoundEnd) ++rounds;
        wasRoundEnd = roundEnd;
        if (!roundEnd && game.User().IsAsked()) game.User().PlayAnyMove();
        return false;
      },
      600);
  return rounds;
}

}  // namespace
}  // namespace diraraz
