// A computer game while the online room fills, against a room that the test speaks for.
#include <gmock/gmock.h>

#include "foundation/scenes/scene_change.h"
#include "lobby/home/fake_lobby_room.h"
#include "online/game_fake_room.h"
#include "online/matching/matching_game_wait_controller.h"
#include "platform/scene/scenes.h"
#include "session/lobby_state.h"
#include "support/sight.h"
#include "support/single_game.h"
#include "support/table_windows.h"
#include "table/seats/player_controller_base.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A member with kNoSeat stands for somebody who is in the room but has not been given a place.
RoomMember Seated(int playerId) {
  RoomMember member = RoomMember::Create("room");
  member.PlayerId = playerId;
  return member;
}

// Runs the real table and wait controller while the test plays the server: it emits the room's
// messages through the fake room and resolves its answers by hand. A start of the online game
// shows up as one more entry in the list of starts.
class MatchingWaitTest : public testing::Test {
 protected:
  explicit MatchingWaitTest(WindowSize window = kPortraitWindow) : game({.window = window}) {}

  // Returns once the computer game has its engine and the searching text is up, so a test can emit
  // room messages straight away. The controller is set up before the scene change because the
  // table finds the wait already there when it loads.
  void Open() {
    MatchingGameWaitController::Instance().SetUp(
        "1/4", [this](const std::vector<RoomMember>& members) { started.push_back(members); });
    TableMode::SetMode(GameMode::OnlineMatchingWait);
    SceneChange::FadeInOut(SceneName::Game);
    game.WaitForNextTable();
    game.app.WaitUntil([&] { return game.Director().HasEngine(); });
    game.app.WaitFor("相手を探しています");
  }

  // The wait's table up to its start effect, before the room has anybody to report.
  void ShowTheStartEffect() {
    // No start callback is given, as this wait is ended before the room fills.
    MatchingGameWaitController::Instance().SetUp("1/4", {});
    TableMode::SetMode(GameMode::OnlineMatchingWait);
    SceneChange::FadeInOut(SceneName::Game);
    game.WaitForNextTable();
    game.app.WaitFor("マッチング待ち");
  }

  static int PlatesShown() { return static_cast<int>(sight::WithName("plate").size()); }

  // Emits the whole state of the room, not a difference: each call replaces the members and the
  // number of computer players reported before.
  void Fill(std::vector<RoomMember> members, int cpuNum) {
    room.members.Emit({.Members = std::move(members), .CpuNum = cpuNum});
  }

  // Declared first, so the game is built before the fake room and outlives it.
  SingleGame game;
  FakeRoom room;
  // One list of members for each time the controller started the online game.
  std::vector<std::vector<RoomMember>> started;
};

TEST_F(MatchingWaitTest, TheComputerGameWaitsForTheStartEffectAndTheRoomStartsTheOnlineGame) {
  ShowTheStartEffect();
  game.app.Screenshot("matching_wait_start");
  EXPECT_FALSE(game.Director().HasEngine()) << "the game starts when the effect ends";
  EXPECT_EQ(PlatesShown(), 0) << "no seat has a player yet";
  // The first wait has to go before Open can set up another one, this time with a callback that
  // records the start.
  MatchingGameWaitController::Destory();

  Open();
  EXPECT_TRUE(game.app.Sees("1/4"));
  EXPECT_EQ(PlatesShown(), 4);
  // Two seated members and one computer player make 3; the member without a seat is not counted.
  Fill({Seated(0), Seated(2), Seated(RoomMember::kNoSeat)}, 1);
  game.app.WaitFor("3/4");
  game.app.Screenshot("matching_wait_members");

  // Three seated members and one computer player fill the four places.
  Fill({Seated(0), Seated(1), Seated(2)}, 1);
  game.app.WaitFor("対戦相手が揃いました");
  game.app.Settle();
  game.app.Screenshot("matching_wait_complete");
  EXPECT_FALSE(game.app.Sees("離脱"));
  // The start is delayed after the room is complete, which leaves time for the message and for the
  // late report below.
  EXPECT_THAT(started, IsEmpty());
  Fill({Seated(0)}, 0);  // Too late to count.
  game.app.Wait(2.1);
  ASSERT_THAT(started, testing::SizeIs(1));
  // The list holds the three people of the full report; the computer player is counted in "4/4"
  // but is not a member.
  EXPECT_EQ(started[0].size(), 3);
  EXPECT_TRUE(game.app.Sees("4/4"));
  EXPECT_FALSE(MatchingGameWaitController::Exists());
}

// The window has to be known when the game is constructed, so the test parameter is handed down
// through the constructor.
class MatchingWaitPlace : public MatchingWaitTest, public testing::WithParamInterface<WindowSize> {
 protected:
  MatchingWaitPlace() : MatchingWaitTest(GetParam()) {}
};

// A wide table has the wait in its corner, away from the seats that stand round the cloth, and the
// start effect over all of it.
TEST_P(MatchingWaitPlace, TheStartEffectTakesEveryTapAndTheWaitStandsClearOfEverySeat) {
  ShowTheStartEffect();
  EXPECT_FALSE(game.app.CanTap("メニュー"));
  MatchingGameWaitController::Destory();

  Open();
  game.WaitForTurn();
  // Gives the table time to settle before positions are compared.
  game.app.Wait(1);
  ASSERT_TRUE(game.app.CanTap("メニュー"));
  // The text is the part that can be found by name; its parent is the panel whose whole area must
  // stay clear.
  const ui::Node panel = game.app.Find("memberText").Parent();
  for (int id = 0; id < game.Engine().PlayerCount(); ++id) {
    EXPECT_FALSE(sight::DrawsOver(game.Director().Seat(id).View(), panel)) << "seat " << id;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, MatchingWaitPlace, testing::Values(kLandscapeWindow, kWideWindow),
                         [](const auto& test) { return WindowName(test.param); });

TEST_F(MatchingWaitTest, TheRulesOfTheRoomBeingMatchedCanBeRead) {
  OnlineJson& json = LobbyState::Get().OnlineJsonData.emplace();
  // The list is indexed by the value of the room type, so it needs its size before the entry is
  // filled.
  json.infoList.resize(4);
  json.infoList[static_cast<int>(RoomType::d)].emplace().mstRoomDtoList = {
      {.id = 1, .active = 1, .name = "上旬ランクマッチ"}};
  // Has to precede Open, since the rules shown are those of the room type being matched.
  FakeLobbyRoom::Install()->SetRoomType(RoomType::d);
  Open();
  game.app.TapAndSettle("ルール");
  EXPECT_TRUE(game.app.Sees("※上旬ランクマッチの専用ルールです"));
  game.app.TapAndSettle("閉じる");
  EXPECT_TRUE(game.app.CanTap("離脱"));
}

TEST_F(MatchingWaitTest, AFullRoomTakesTheWayOutOfTheResultsToo) {
  Open();
  // Plays the computer game to its results, which offer their own button for leaving the wait.
  game.PlayUntil([&] { return game.app.CanTap("マッチングをやめる"); });
  Fill({Seated(0), Seated(1), Seated(2), Seated(3)}, 0);
  game.app.WaitFor("対戦相手が揃いました");
  EXPECT_FALSE(game.app.CanTap("マッチングをやめる"));
}

TEST_F(MatchingWaitTest, ABroadcastOfARunningGameJoinsIt) {
  Open();
  // No report of a full room comes first: the broadcast alone completes the wait, and its member
  // list is what the callback receives.
  room.act.Emit({.Members = std::vector{Seated(0), Seated(1), Seated(2), Seated(3)}});
  game.app.Wait(2.5);
  EXPECT_THAT(started, IsEmpty());
  // The start falls between 2.5 and 3.5 after the broadcast.
  game.app.Wait(1);
  ASSERT_THAT(started, testing::SizeIs(1));
  EXPECT_EQ(started[0].size(), 4);
}

TEST_F(MatchingWaitTest, LeavingTheRoomLeadsBackToTheHome) {
  // An empty scene is enough here, as the test checks just that it is reached.
  Scenes::Register("OnlineHome", [] { Scenes::Add<Component>(); });
  Open();
  game.app.Tap("離脱");
  EXPECT_EQ(room.leaves, 1);
  game.app.Step(3);
  // The button stays until the room answers, so the answer is held back for a few frames.
  room.leaveAnswer.Resolve(true);
  game.app.WaitUntil([&] { return !game.app.Sees("離脱"); });

  room.disconnected.Emit(Room::DisconnectType::Reconnect);
  game.app.WaitFor("マッチングを中止して");
  room.disconnected.Emit(Room::DisconnectType::Reconnect);  // A return is under way.
  game.app.WaitForScene("OnlineHome", 5);
  EXPECT_FALSE(MatchingGameWaitController::Exists());
}

TEST_F(MatchingWaitTest, AFailedLeaveGivesTheButtonBackAndAFailureReturnsToTheTitle) {
  Open();
  game.app.Tap("離脱");
  room.leaveAnswer.Resolve(false);
  game.app.Step(3);
  EXPECT_TRUE(game.app.CanTap("離脱"));

  // The room is named and the seat alone is missing, which is enough to end the matching.
  JoinResult noSeat;
  noSeat.RoomMember = Seated(RoomMember::kNoSeat);
  noSeat.RoomMember.RoomId = "room";
  room.join.Emit(noSeat);
  game.app.WaitFor("マッチングを中止します");
  game.app.WaitForScene("Title", 5);
}

TEST_F(MatchingWaitTest, WhatHappensDuringAChangeOfSceneWaitsForTheTable) {
  // The title and the homes end a wait that they find, so the wait meets a scene of its own.
  Scenes::Register("LimitHome", [] { Scenes::Add<Component>(); });
  Open();
  SceneChange::FadeInOut(SceneName::LimitHome);
  game.app.WaitForScene("LimitHome");
  room.disconnected.Emit(Room::DisconnectType::Error);
  game.app.Wait(4);
  // The error has neither ended the wait nor been lost: its message appears when the table is
  // back.
  EXPECT_TRUE(MatchingGameWaitController::Exists());

  TableMode::SetMode(GameMode::OnlineMatchingWait);
  SceneChange::FadeInOut(SceneName::Game);
  game.WaitForNextTable();
  game.app.WaitFor("マッチングを中止します");
}

}  // namespace
}  // namespace diraraz
