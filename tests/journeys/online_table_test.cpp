// The online table against the development server's room hub, over real gRPC on loopback.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "devserver/content.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "online/online_log.h"
#include "online/room/room.h"
#include "platform/os/settings.h"
#include "platform/scene/clock.h"
#include "server/user_custom.h"
#include "session/lobby_state.h"
#include "session/online_game_parameter.h"
#include "session/table_mode.h"
#include "support/hub_journey.h"
#include "support/online_game.h"
#include "support/sight.h"
#include "support/table_windows.h"
#include "support/tcp_relay.h"
#include "support/user_hand.h"
#include "table/cards/card.h"
#include "table/game_root.h"
#include "table/seats/player_controller.h"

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
  // The result's rows are drawn whole at the scales of common screens, most of them not whole.
  if (IsLandscape(GetParam())) {
    for (const WindowSize screen : {kLandscapeWindow, kWideWindow, WindowSize{3840, 2160}}) {
      game.app.Resize(screen.width, screen.height);
      game.app.Settle();
      EXPECT_THAT(sight::Seams(), testing::IsEmpty()) << WindowName(screen);
    }
    game.app.Resize(GetParam().width, GetParam().height);
  }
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

// A wide table keeps its parts apart: the user's clock clear of the hand, each other seat's stamp
// switch clear of the round above the top seat, and a stamp received beside the plate of its
// sender, not over the face, cards or rank.
class OnlineTableInWideWindow : public OnlineGameInWindow {};

TEST_P(OnlineTableInWideWindow, TheClockTheStampSwitchesAndTheStampsLieApart) {
  Join();
  const auto asked = [&] {
    return game.Director().HasEngine() &&
           UserHand{game.app, game.Director().ControlPlayer()}.IsAsked();
  };
  WaitUntil(asked, 60);
  game.app.Settle();

  const PlayerControllerBase& user = game.Director().ControlPlayer();
  const ui::View clock = user.View().Child("gaugePlace0");
  ASSERT_FALSE(sight::WithName("time").empty()) << "the user's clock is hidden";
  for (const Card* card : user.Hand()) {
    EXPECT_FALSE(sight::DrawsOver(clock, card->View())) << "the clock lies over a card";
  }

  const ui::Node round = game.app.Find("roundText");
  for (int id = 0; id < game.Engine().PlayerCount(); ++id) {
    if (id == TableMode::PlayerId()) continue;
    PlayerControllerBase& seat = game.Director().Seat(id);
    // A seat that has passed or been skipped this trick puts its switch away until the next.
    const ui::View mute = seat.View().Child("muteButton");
    const bool resting = seat.View().GetBool("passed") || seat.View().GetBool("skipped");
    EXPECT_EQ(mute.IsActive(), !resting)
        << "seat " << id
        << (resting ? " shows its stamp switch though it passed" : " offers no stamp switch");
    EXPECT_FALSE(sight::DrawsOver(mute, round)) << "seat " << id << "'s switch meets the round";

    seat.ReceiveStamp(1);
    game.app.Wait(0.6);
    const ui::View stamp = seat.View().Child("stampPlace");
    for (const char* part : {"plate", "fan"}) {
      EXPECT_FALSE(sight::DrawsOver(stamp, seat.View().Child(part)))
          << "seat " << id << "'s stamp covers its " << part;
    }
    EXPECT_FALSE(sight::DrawsOver(stamp, round)) << "seat " << id << "'s stamp meets the round";
  }
}

INSTANTIATE_TEST_SUITE_P(OnlineTableJourney, OnlineTableInWideWindow,
                         testing::Values(kLandscapeWindow, kWideWindow),
                         [](const auto& test) { return WindowName(test.param); });

// The user's cards leave the deck in the middle of the field for the hand below it. A resize while
// they are on their way, from the portrait window to a wide one and between wide ones, lays the
// table out anew at once; no card then jumps up over the field or onto another seat's plate.
TEST_F(OnlineTableJourney, CardsDealtWhileTheWindowChangesKeepTheirWayDownFromTheDeck) {
  Join();
  WaitUntil([&] { return game.Director().HasEngine(); });
  const PlayerControllerBase& user = game.Director().ControlPlayer();
  ASSERT_TRUE(std::ranges::any_of(user.Hand(), &Card::IsMoving)) << "the deal is over already";

  constexpr float kTolerance = 0.5f;
  const ui::View deck = game.app.Find("deck");
  int sizes = 0;
  while (std::ranges::any_of(user.Hand(), &Card::IsMoving)) {
    const WindowSize window = sizes++ % 2 ? kWideWindow : kLandscapeWindow;
    game.app.Resize(window.width, window.height);
    const std::string where = WindowName(window) + " at resize " + std::to_string(sizes);
    for (const Card* card : user.Hand()) {
      EXPECT_LE(card->View().CanvasPosition().y, deck.CanvasPosition().y + kTolerance)
          << card->ToString() << " lies above the deck, " << where;
      for (int id = 0; id < game.Engine().PlayerCount(); ++id) {
        if (id == TableMode::PlayerId()) continue;
        EXPECT_FALSE(sight::DrawsOver(card->View(), game.Director().Seat(id).View().Child("plate")))
            << card->ToString() << " lies on seat " << id << "'s plate, " << where;
      }
    }
    game.app.Step();
  }
  EXPECT_GE(sizes, 2) << "the deal had ended before the window changed twice";
}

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

// The hub answers a comeback and tells the seats' status right behind it, on the same stream. The
// answer is heard first, as it came, and only then the status, though both arrive within a frame.
TEST_F(OnlineTableJourney, AComebacksAnswerTakesEffectBeforeTheStatusBehindIt) {
  game.app.AllowError("ComeBackFinish!!");
  Join();
  WaitUntil([&] { return game.Director().HasEngine() && game.Engine().state == RoundState::Game; });
  Room& room = *Room::Instance();
  bool reconnecting = false;
  std::vector<std::string> heard;
  room.disconnectedSubject.Subscribe(listener, [&](Room::DisconnectType type) {
    reconnecting = reconnecting || type == Room::DisconnectType::Reconnect;
  });
  room.comebackSubject.Subscribe(listener, [&](const ComebackResult& result) {
    if (reconnecting) heard.push_back("comeback " + result.RoomMember.RoomId);
  });
  room.onActSubject.Subscribe(listener, [&](const ActResponse&) {
    if (reconnecting && heard.size() < 2) heard.emplace_back("status");
  });
  const std::string roomId = room.user()->roomMember.RoomId;
  const int comebacks = server.Hub().Calls("Comeback");
  ASSERT_TRUE(server.Hub().DropStream(UserCustom::GenerateId()));
  // Both reach the app before its next frame, as they do when frames are slow.
  WaitUntil([&] { return server.Hub().Calls("Comeback") > comebacks; }, 30);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  WaitUntil([&] { return heard.size() >= 2; }, 30);
  EXPECT_THAT(heard, testing::ElementsAre("comeback " + roomId, "status"));
}

// A relay between the app and the hub forwards half of a frame and then nothing, with its socket
// left open: the app reads nothing and hears of no end. Its pings find the stall, and the comeback
// goes over a new connection, not the stalled one, back into the same round.
TEST_F(OnlineTableJourney, AConnectionThatStallsMidFrameIsReplacedAndTheRoundGoesOn) {
  game.app.AllowError("ComeBackFinish!!");
  TcpRelay relay(server.HubPort());
  Settings::Override("hub/port", std::to_string(relay.Port()));
  // The hub, which takes the stalled stream for a live one, waits for the user's turn meanwhile.
  Join();
  // The table as it stands; it is built anew when a pack of another round comes.
  const auto table = []() -> DirarazManager* {
    const auto root = GameRoot::Instance();
    return root && root->dirarazManager.HasEngine() ? &root->dirarazManager : nullptr;
  };
  const auto moves = [&] {
    return table() ? std::ssize(table()->Engine().board.reproductionData) : 0;
  };
  const auto playWhenAsked = [&] {
    DirarazManager* director = table();
    if (!director || director->IsRoundEnd()) return;
    const UserHand user{game.app, director->ControlPlayer()};
    if (user.IsAsked()) user.PlayAnyMove();
  };
  WaitUntil(
      [&] {
        playWhenAsked();
        return table() && table()->Engine().state == RoundState::Game && moves() >= 2;
      },
      60);
  const int round = table()->Engine().board.round;
  ASSERT_EQ(relay.Connections(), 1);
  // As the lobby's start of the game keeps it: a forced reconnect needs a room to come back to.
  SaveData::RoomIdSave.Set(Room::Instance()->user()->roomMember.RoomId);

  int comebacks = 0;
  Room::Instance()->reconnectedSubject.Subscribe(listener, [&](int) { ++comebacks; });
  relay.StallMidFrame();
  const auto stalled = std::chrono::steady_clock::now();
  const double stalledOnTheClock = Time::Unscaled();
  // Real seconds, and the app's own, since the stall.
  const auto since = [&] {
    return fmt::format(
        "{:.1f} s ({:.1f} s on the app's clock)",
        std::chrono::duration<double>(std::chrono::steady_clock::now() - stalled).count(),
        Time::Unscaled() - stalledOnTheClock);
  };
  WaitUntil([&] { return relay.Stalled(); }, 10);
  WaitUntil([&] { return comebacks > 0; }, 60);
  const std::string cameBack = since();
  const double cameBackOnTheClock = Time::Unscaled() - stalledOnTheClock;
  const auto movesAtComeback = moves();
  WaitUntil(
      [&] {
        playWhenAsked();
        return moves() > movesAtComeback + 1;
      },
      60);
  std::cout << "Stalled mid-frame: back in the room after " << cameBack << ", in play after "
            << since() << "\n";

  EXPECT_GE(relay.Connections(), 2) << "the comeback rode the stalled connection";
  EXPECT_EQ(comebacks, 1);
  ASSERT_TRUE(table());
  EXPECT_EQ(table()->Engine().board.round, round);
  EXPECT_FALSE(game.app.Sees("タイトルに戻ります"));
  // The silence is noticed after the liveness limit, and the comeback follows at once.
  EXPECT_LT(cameBackOnTheClock, OnlineGameParameter::Get().FRCheckAlive + 5);
}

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
