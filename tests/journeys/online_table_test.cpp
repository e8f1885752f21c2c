// The online table against the development server's room hub, over real gRPC on loopback.
#include <gmock/gmock.h>

#include "devserver/content.h"
#include "foundation/scenes/scene_change.h"
#include "lobby/home/lobby_state.h"
#include "online/online_game_parameter.h"
#include "online/online_log.h"
#include "online/room/room.h"
#include "platform/scene/clock.h"
#include "server/user_custom.h"
#include "support/hub_journey.h"
#include "support/online_game.h"
#include "support/table_windows.h"

namespace diraraz {
namespace {

using testing::HasSubstr;

class OnlineTableJourney : public HubJourney {
 public:
  explicit OnlineTableJourney(WindowSize window = kPortraitWindow) : HubJourney(window) {
    server.Hub().Configure([](devserver::HubOptions& options) { options.humansToWait = 1; });
  }

  // Takes a seat in a ranked room, and opens the table once the computers have filled it.
  void Join() {
    LobbyState::Get().OnlineJsonData = devserver::Content::OneRoomLobby();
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

  Owner listener;
};

TEST_F(OnlineTableJourney, APlayerWhoLetsEveryTurnRunOutIsSentBackToTheTitle) {
  server.Hub().Configure([](devserver::HubOptions& options) { options.turnsRunOut = true; });
  Join();
  WaitUntil([&] { return game.Director().HasEngine(); });
  game.app.Screenshot("online_table");

  // The menu offers no way out, and says so.
  game.app.TapNamed("menu");
  game.app.Settle();
  EXPECT_TRUE(game.app.Sees("オンライン対戦は途中でやめられません。"));
  EXPECT_FALSE(game.app.Sees("中断する"));
  game.app.Screenshot("online_table_menu");
  game.app.PressEscape();

  WaitUntil([&] { return game.app.Sees("一定時間操作がない為"); }, 300);
  game.app.WaitForScene("Title", 10);
}

class OnlineGameInWindow : public OnlineTableJourney,
                           public testing::WithParamInterface<WindowSize> {
 protected:
  OnlineGameInWindow() : OnlineTableJourney(GetParam()) {}
};

TEST_P(OnlineGameInWindow, AWholeRankedGameRunsToTheFinalResult) {
  Join();
  EXPECT_EQ(PlayOnlineToTheLastResult(game.app, server).rounds, 3);
  ExpectTheRoomsFinalResult();
  ScreenshotOnce(game.app, GetParam(), "online_last_round_result");
  game.app.Tap("最終結果へ");
  game.app.WaitFor("ホームへ");

  RecordCounters record;
  server.EditAccount(UserCustom::GenerateId(),
                     [&](const devserver::Account& account) { record = account.onlineRecord; });
  EXPECT_EQ(record[RecordType::TotalKyoku], 1) << "the online record counts the game";
  EXPECT_EQ(record[RecordType::TotalRoundNum], 3);
}

INSTANTIATE_TEST_SUITE_P(OnlineTableJourney, OnlineGameInWindow, BothLayouts(),
                         [](const auto& test) { return WindowName(test.param); });

// A stream that ends is come back from, and the game ends as the room's does. Within a round the
// moves missed meanwhile are caught up with at triple speed; at its end, the next round's pack
// builds the next table as it stands.
struct Drop {
  std::string name;
  std::function<bool(const DirarazManager&)> when;
  bool catchesUp = true;
};

class StreamEnds : public OnlineTableJourney, public testing::WithParamInterface<Drop> {};

TEST_P(StreamEnds, TheTableComesBackAndEndsAsTheRoom) {
  game.app.AllowError("ComeBackFinish!!");
  Join();
  const OnlinePlayed played =
      PlayOnlineToTheLastResult(game.app, server, {.dropWhen = GetParam().when});
  EXPECT_TRUE(played.dropped);
  EXPECT_EQ(played.caughtUpAtTripleSpeed, GetParam().catchesUp);
  EXPECT_EQ(played.rounds, 3);
  EXPECT_THAT(OnlineLog::GetLogText(), HasSubstr("comebackSubject call"));
  ExpectTheRoomsFinalResult();
}

INSTANTIATE_TEST_SUITE_P(
    OnlineTableJourney, StreamEnds,
    testing::Values(Drop{.name = "InPlay",
                         .when =
                             [](const DirarazManager& director) {
                               return std::ssize(director.Engine().board.reproductionData) >= 6;
                             }},
                    // The second round opens with the exchange.
                    Drop{.name = "DuringTheExchange",
                         .when =
                             [](const DirarazManager& director) {
                               return director.Engine().state == RoundState::ChangeCardWait;
                             }},
                    Drop{.name = "AtTheRoundEnd",
                         .when =
                             [](const DirarazManager& director) { return director.IsRoundEnd(); },
                         .catchesUp = false}),
    [](const testing::TestParamInfo<Drop>& info) { return info.param.name; });

TEST_F(OnlineTableJourney, AServerThatStopsInPlayLeadsBackToTheTitleAndLetsTheAppQuit) {
  Join();
  WaitUntil([&] { return game.Director().HasEngine() && game.Engine().state == RoundState::Game; });
  server.StopHub();
  const double stopped = Time::Unscaled();
  WaitUntil([&] { return game.app.Sees("タイトルに戻ります"); }, 30);
  game.app.WaitForScene("Title", 5);
  EXPECT_LE(Time::Unscaled() - stopped, 33);

  // The room may still be trying to reach the server; quitting stops that wait rather than letting
  // it run out (the room's own tests show it), and the app ends.
  game.app.Quit();
}

}  // namespace
}  // namespace diraraz
