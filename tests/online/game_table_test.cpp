// The online table against a room that the test speaks for.
#include <gmock/gmock.h>

#include "base/log.h"
#include "base/outside_text.h"
#include "base/string_format.h"
#include "base/text.h"
#include "engine/notation.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "lobby/friend/friend_setting_manager.h"
#include "online/game_fake_room.h"
#include "online/online_log.h"
#include "platform/scene/clock.h"
#include "session/stamps/stamp_record.h"
#include "support/long_texts.h"
#include "support/sight.h"
#include "support/single_game.h"
#include "support/table_windows.h"
#include "table/online/online_game_manager.h"
#include "table/seats/player_controller.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The seat with the third turn. Move(0) and Move(1) belong to seats 0 and 1, so two broadcast
// moves make it the user's turn and Move(2) is the user's own.
constexpr int kUser = 2;

// Every player holds two cards, and nobody has to pass before the third turn.
const Hands kHands = {"♠3 ♠9", "♣4 ♣10", "♥5 ♥J", "♦6 ♦Q"};

// The argument changes the connection of the user's seat alone; the other seats stay connected.
std::vector<RoomMember> Members(ConnectType user = ConnectType::Connect) {
  std::vector<RoomMember> members;
  for (int id = 0; id < OnlineGameManager::PlayerCount; ++id) {
    RoomMember& member = members.emplace_back(RoomMember::Create("room"));
    member.PlayerId = id;
    member.Name = fmt::format("player {}", id);
    member.gameStatus.emplace().connectType = id == kUser ? user : ConnectType::Connect;
  }
  return members;
}

// The two play times add up to 10 seconds, from which the stall test below works out its limit.
GamePack Pack(const KyokuInit& record) {
  return {.kyokuInit = record,
          .State = KyokuState::Playing,
          .DefaultUserHaveTime = 13,
          .OnePlayTime = 3.5f,
          .OnePlayUseHaveTime = 6.5f,
          .Members = Members()};
}

// Takes the moves in the order given, which need not be the order of their turns.
ActResponse Broadcast(std::vector<Command> moves) {
  return {.Members = Members(), .CommandList = std::move(moves)};
}

// Runs the real table against FakeRoom. The script board plays the round ahead of time, so that
// tests can hand its recorded moves to the room's signals one by one and compare them with what
// the table's engine has applied.
class OnlineTableTest : public testing::Test {
 protected:
  explicit OnlineTableTest(WindowSize window = kPortraitWindow) : game({.window = window}) {
    room.self.PlayerId = kUser;
    // A saved room stands for a game in progress. The tests that end the game check that this
    // entry is emptied.
    SaveData::RoomIdSave.Set("room");
    // Five moves, so Move takes 0 to 4. An index beyond them throws, as it goes through at().
    script.Run("♠3, ♣4, ♥5, ♦6, ♠9");
  }

  // Stops at the point where the table has asked for its pack and has not yet got one. The wait
  // only means something if readyCalls is empty on entry, so a test that opens a second table
  // clears the list first.
  void Open() {
    TableMode::SetMode(GameMode::Online);
    SceneChange::FadeInOut(SceneName::Game);
    game.WaitForNextTable();
    game.app.WaitUntil([&] { return !room.readyCalls.empty(); });
  }

  // Opens the table on the round, and waits until its set-up is over.
  void Start(const KyokuInit& record) {
    Open();
    room.ready.Emit(Pack(record));
    // HasEngine is asked first, because the table has no round to report on until the pack has
    // been taken in.
    game.app.WaitUntil([&] {
      return game.Director().HasEngine() && game.Director().NowState() == RoundState::Game;
    });
  }

  const Command& Move(int index) const { return script.board.reproductionData.at(index); }
  int Applied() const {
    // Minus one tells a table without a round from a round without moves, so even
    // WaitForApplied(0) waits for the engine.
    if (!game.Director().HasEngine()) return -1;
    return static_cast<int>(game.Engine().board.reproductionData.size());
  }

  // Passes on more moves than asked for as well. A test that must rule out extra moves compares
  // Applied afterwards.
  void WaitForApplied(int count) {
    game.app.WaitUntil([&] { return Applied() >= count; });
  }

  // The game is declared before the room, so the room's override is set after the app is built and
  // removed before the app is torn down. In the same way record comes before script, which is
  // built from it.
  SingleGame game;
  FakeRoom room;
  const KyokuInit record = MakeRecord(kHands);
  TestRound script{record};
};

// Follows one move through its three stages: provisional, sent as final, and echoed. Only the echo
// changes the engine's board.
TEST_F(OnlineTableTest, TheUsersMoveIsOnlySentUntilTheRoomEchoesIt) {
  Start(record);
  EXPECT_THAT(room.readyCalls, ElementsAre(true));
  room.act.Emit(Broadcast({Move(0), Move(1)}));
  WaitForApplied(2);

  game.WaitForTurn();
  PlayerController& user = game.Director().ControlPlayer();
  ASSERT_TRUE(user.AddCommand(Move(2), true));
  EXPECT_THAT(room.provisional, ElementsAre(Move(2)));
  // Three seconds is longer than a final move may stay unanswered: in the stall test below, a
  // reconnect is forced within two and a half.
  game.app.Wait(3);
  EXPECT_THAT(room.forcedReconnects, IsEmpty()) << "a provisional move is not waited for";

  ASSERT_TRUE(user.AddCommand(Move(2), false));
  EXPECT_THAT(room.sent, ElementsAre(Move(2)));
  // One second is short enough that the unanswered move does not yet force a reconnect, so the
  // count shows the missing echo alone.
  game.app.Wait(1);
  EXPECT_EQ(Applied(), 2);

  room.act.Emit(Broadcast({Move(2)}));
  WaitForApplied(3);
  EXPECT_EQ(game.Engine().board.reproductionData.back(), Move(2));
  EXPECT_TRUE(room.forcedReconnects.empty());
}

TEST_F(OnlineTableTest, AStartedTableRemembersThatTheLastOnlineGameWasRanked) {
  // Starts from the opposite value, so that false at the end proves a write. False stands for a
  // ranked game and true for a friend game.
  SaveData::LastOnlinePlayFrag.Set(true);
  Start(record);
  EXPECT_FALSE(SaveData::LastOnlinePlayFrag.Get());
}

TEST_F(OnlineTableTest, AStartedTableRemembersThatTheLastOnlineGameWasAFriendGame) {
  // A custom rule set is what makes the game count as a friend game; the pack is the same as in
  // the ranked case.
  FriendSettingManager::SetCustamRule(StringFormat::Serialize(RuleSet::CreateDefaultRuleSet()));
  Start(record);
  EXPECT_TRUE(SaveData::LastOnlinePlayFrag.Get());
}

// An empty pack means that the game is over. The flag is written when a table starts, so here it
// has to keep the value set beforehand.
TEST_F(OnlineTableTest, ARoomWithoutTheGameBuildsNoTableAndLeavesTheLastKindOfGame) {
  SaveData::LastOnlinePlayFrag.Set(true);
  Open();
  room.ready.Emit(std::nullopt);
  game.app.WaitFor("既に終局している為", 5);
  EXPECT_EQ(game.app.TimesLogged("終局してるみたいだよ！"), 1);
  EXPECT_FALSE(game.Director().HasEngine());
  EXPECT_TRUE(SaveData::LastOnlinePlayFrag.Get());
}

// The broadcast holds turns 3, 1, 2 and 0. The table sorts them and takes one in each frame, so
// the counts run 1, 2, 3, 4 and then stand still.
TEST_F(OnlineTableTest, MovesAreAppliedOneAFrameInTurnOrder) {
  Start(record);
  room.act.Emit(Broadcast({Move(3), Move(1), Move(2), Move(0)}));
  std::vector<int> counts;
  for (int frame = 0; frame < 8; ++frame) {
    game.app.Step();
    counts.push_back(Applied());
  }
  EXPECT_THAT(counts, ElementsAre(1, 2, 3, 4, 4, 4, 4, 4));
  // Counts alone would not show the order, so the applied moves are compared with the first four
  // of the script.
  EXPECT_EQ(game.Engine().board.reproductionData,
            std::vector<Command>(script.board.reproductionData.begin(),
                                 script.board.reproductionData.begin() + 4));
}

// Moves 0, 1 and 2 are queued before there is an engine. The pack already contains 0 and 1, so
// only move 2 is left to apply and the count ends at 3, not at 5.
TEST_F(OnlineTableTest, BroadcastsBeforeTheFirstPackWaitForItAndDropWhatItHasShown) {
  KyokuInit played = record;
  played.reproductionData = {Move(0), Move(1)};
  Open();
  room.act.Emit(Broadcast({Move(0), Move(1)}));
  room.act.Emit(Broadcast({Move(2)}));
  game.app.Wait(1);
  EXPECT_FALSE(game.Director().HasEngine());
  game.app.Screenshot("online_waiting_for_the_round");

  room.ready.Emit(Pack(played));
  WaitForApplied(3);
  // A move applied twice would show up in this extra second.
  game.app.Wait(1);
  EXPECT_EQ(Applied(), 3);
}

// The pack holds four moves that the table has not seen, so it has to play them to reach the
// present state.
TEST_F(OnlineTableTest, AComebackPackIsCaughtUpWithAtTripleSpeed) {
  Start(record);
  KyokuInit later = record;
  later.reproductionData.assign(script.board.reproductionData.begin(),
                                script.board.reproductionData.begin() + 4);
  room.ready.Emit(Pack(later));
  game.app.Step(2);
  EXPECT_EQ(Time::Scale(), GameSpeed::kCatchUpTimeScale);
  EXPECT_TRUE(game.app.Sees("対戦に追いついています"));
  game.app.Screenshot("online_catching_up");

  // The seats' turns, which set their own speeds, do not slow it down.
  bool slowed = false;
  // The flag latches inside the wait, so a single frame at another speed fails the test even if
  // the next frame is right again. Frames after IsReconnecting has ended do not count, as normal
  // speed may return then.
  game.app.WaitUntil([&] {
    slowed = slowed || (OnlineGameManager::Instance()->IsReconnecting() &&
                        Time::Scale() != GameSpeed::kCatchUpTimeScale);
    return !game.app.Sees("対戦に追いついています");
  });
  EXPECT_FALSE(slowed);
  WaitForApplied(4);
  EXPECT_NE(Time::Scale(), GameSpeed::kCatchUpTimeScale);
}

// Repeats a test in each window size. The parameter is already set when the constructor runs, so
// it can choose the window before the game is built.
class OnlineTableCover : public OnlineTableTest, public testing::WithParamInterface<WindowSize> {
 protected:
  OnlineTableCover() : OnlineTableTest(GetParam()) {}
};

// The menu stands in the corner, which a wide table puts far from the middle.
TEST_P(OnlineTableCover, ACoverTakesEveryTapOnTheTable) {
  Start(record);
  // Without this check the last line would also pass if the menu could never be tapped.
  ASSERT_TRUE(game.app.CanTap("メニュー"));
  KyokuInit later = record;
  later.reproductionData.assign(script.board.reproductionData.begin(),
                                script.board.reproductionData.begin() + 4);
  room.ready.Emit(Pack(later));
  game.app.Step(2);
  ASSERT_TRUE(game.app.Sees("対戦に追いついています"));
  EXPECT_FALSE(game.app.CanTap("メニュー"));
}

// The window's name becomes part of the test's name, so a failure tells which layout it belongs
// to.
INSTANTIATE_TEST_SUITE_P(Windows, OnlineTableCover, BothLayouts(),
                         [](const auto& test) { return WindowName(test.param); });

// Takes its window from the parameter like OnlineTableCover, but is a type of its own, so that its
// tests run over another list of windows.
class WideOnlineTable : public OnlineTableTest, public testing::WithParamInterface<WindowSize> {
 protected:
  WideOnlineTable() : OnlineTableTest(GetParam()) {}
};

// At the scales of common screens, most of them not whole, the table draws its rounded boxes whole:
// the round, the plates and their badges, the stamp switches and their message, the palette, the
// user's turn and clock.
TEST_P(WideOnlineTable, DrawsItsRoundedBoxesWithoutSeams) {
  Start(record);
  game.app.TapNamed("stampOpenButton");
  game.app.Settle();
  EXPECT_THAT(sight::Seams(), IsEmpty()) << "with the stamp palette open";
  // The palette is closed again before the next state, which needs a tap on a seat of the table.
  game.app.PressEscape();
  game.app.Settle();

  game.app.Tap(game.Director().Seat(0).View().Child("muteButton"));
  game.app.Wait(0.5);
  ASSERT_TRUE(game.app.Sees("スタンプＯＦＦ"));
  EXPECT_THAT(sight::Seams(), IsEmpty()) << "with a seat's stamps muted";

  // Two moves bring the turn to the user, which puts the turn sign and the clock on the table for
  // the last look.
  room.act.Emit(Broadcast({Move(0), Move(1)}));
  WaitForApplied(2);
  game.WaitForTurn();
  game.app.Settle();
  EXPECT_THAT(sight::Seams(), IsEmpty()) << "at the user's turn";
}

INSTANTIATE_TEST_SUITE_P(Windows, WideOnlineTable,
                         testing::Values(kLandscapeWindow, kWideWindow, WindowSize{3840, 2160}),
                         [](const auto& test) { return WindowName(test.param); });

// The user's move has been sent but not echoed, and the new pack ends at Move(1). The table takes
// the move as lost and sends it once more, so the room holds Move(2) twice.
TEST_F(OnlineTableTest, AComebackPackWithoutThePendingMoveSendsItAgain) {
  Start(record);
  room.act.Emit(Broadcast({Move(0), Move(1)}));
  WaitForApplied(2);
  game.WaitForTurn();
  ASSERT_TRUE(game.Director().ControlPlayer().AddCommand(Move(2), false));

  KyokuInit later = record;
  later.reproductionData = {Move(0), Move(1)};
  room.ready.Emit(Pack(later));
  game.app.Step(2);
  EXPECT_THAT(room.sent, ElementsAre(Move(2), Move(2)));
  // An assertion, since the next line reads the first entry.
  ASSERT_EQ(room.logged.size(), 1);
  EXPECT_THAT(room.logged[0], testing::StartsWith("lastSendAction ReAct "));
}

// The first line of the text that each error shows.
struct ErrorCase {
  std::string name;
  // Runs on a table that has asked for its pack and still waits for it.
  std::function<void(OnlineTableTest&)> cause;
  std::string text;
};

// All cases share one app. Each has to bring the game back to the title before the next one opens
// a table.
TEST_F(OnlineTableTest, EachWayThatTheGameCannotGoOnSaysWhyAndLeadsToTheTitle) {
  game.app.AllowError("A damaged round is dropped");
  KyokuInit damaged = record;
  damaged.reproductionData = {Move(0)};
  // A move with a card id of 99 cannot be applied to this round, so the pack is refused as a
  // whole.
  damaged.reproductionData[0].data = CardIds{99};

  // Three kinds of unusable pack and a long silence share one message. A finished game and an idle
  // user have messages of their own.
  const std::vector<ErrorCase> cases = {
      {"a pack without the user",
       [&](auto&) {
         GamePack pack = Pack(record);
         pack.Members->erase(pack.Members->begin() + kUser);
         room.ready.Emit(pack);
       },
       "通信に失敗しました"},
      {"a pack with a damaged move", [&](auto&) { room.ready.Emit(Pack(damaged)); },
       "通信に失敗しました"},
      {"a pack without a round",
       [&](auto&) {
         GamePack pack = Pack(record);
         pack.kyokuInit.reset();
         room.ready.Emit(pack);
       },
       "通信に失敗しました"},
      {"no progress", [&](auto&) { game.app.Wait(26); }, "通信に失敗しました"},
      {"no game any more", [&](auto&) { room.ready.Emit(std::nullopt); }, "既に終局している為"},
      {"the user counts as idle",
       [&](auto&) {
         GamePack pack = Pack(record);
         pack.Members = Members(ConnectType::NoResponse);
         room.ready.Emit(pack);
       },
       "一定時間操作がない為"},
  };
  for (const ErrorCase& error : cases) {
    SCOPED_TRACE(error.name);
    // Open waits for a call in this list, and one left by the case before would end that wait too
    // early.
    room.readyCalls.clear();
    Open();
    error.cause(*this);
    game.app.WaitFor(error.text, 2);
    if (error.name == "no progress") game.app.Screenshot("online_error_return");
    game.app.WaitForScene("Title", 6);
  }
  EXPECT_EQ(SaveData::RoomIdSave.Get(), "") << "the game that is over is forgotten";
}

// Two ways to get back in step. After a comeback the table takes over the room's type and asks for
// a pack again; a pack with another round number makes it load the scene anew.
TEST_F(OnlineTableTest, APackOfAnotherRoundLoadsTheTableAfreshAndAComebackAsksForOne) {
  Start(record);
  ComebackResult comeback;
  comeback.RoomMember.RoomId = "room";
  comeback.RoomType = RoomType::c;
  room.comeback.Emit(comeback);
  EXPECT_EQ(room.roomType, RoomType::c);
  EXPECT_THAT(room.readyCalls, ElementsAre(true, true));

  KyokuInit next = record;
  next.round = 2;
  room.ready.Emit(Pack(next));
  // Cleared after the pack has gone out, so that the wait below can only end with a call made by
  // the new table.
  room.readyCalls.clear();
  game.WaitForNextTable();
  game.app.WaitUntil([&] { return !room.readyCalls.empty(); });
}

TEST_F(OnlineTableTest, TheRoundResultCountsDownToTheNextRound) {
  // With one card each, the round is over after three moves: seats 0 to 2 are out and only seat 3
  // still holds a card.
  const KyokuInit single = MakeRecord({"♠3", "♣4", "♥5", "♦6"});
  TestRound round(single);
  round.Run("♠3, ♣4, ♥5");
  Start(single);
  room.act.Emit(Broadcast(round.board.reproductionData));
  game.app.WaitUntil([&] { return game.Director().IsRoundEnd(); });
  EXPECT_TRUE(game.app.Sees("結果を集計しています"));

  // Until this event the table shows that it is collecting results. The wait time of 7 starts the
  // countdown, which ends by loading the next table.
  room.result.Emit({.NextRoundWaitTime = 7, .DisconnectHandCount = {0, 0, 0, 0}});
  game.app.WaitFor("次のラウンドまで ");
  game.app.Screenshot("online_next_round_countdown");
  EXPECT_FALSE(game.app.Sees("結果を集計しています"));
  room.readyCalls.clear();
  game.WaitForNextTable();
  game.app.WaitUntil([&] { return !room.readyCalls.empty(); });
}

// The play count of the room goes up at the end of the last round. No result is emitted here, so
// the count cannot depend on one.
TEST_F(OnlineTableTest, TheEndOfAGameIsCountedByItsRoomBeforeTheResultHasCome) {
  room.roomType = RoomType::d;
  SaveData::DateTypeSave.Set(0);
  const int before = StampRecord::GetKey(StampRecord::kNowVer, StampRecordType::RoomKPlayCount);
  KyokuInit last = MakeRecord({"♠3", "♣4", "♥5", "♦6"});
  // A round number equal to the rule's maximum makes this the last round of the game.
  last.round = last.ruleSet->Get(RuleType::RoundMax);
  TestRound round(last);
  round.Run("♠3, ♣4, ♥5");
  Start(last);
  room.act.Emit(Broadcast(round.board.reproductionData));
  game.app.WaitUntil([&] { return game.Director().IsRoundEnd(); });
  EXPECT_TRUE(game.app.Sees("結果を集計しています"));
  EXPECT_EQ(StampRecord::GetKey(StampRecord::kNowVer, StampRecordType::RoomKPlayCount), before + 1);
}

// The text has too few places to be a result, but Shukyoku still says that the game is over. The
// saved room and the reconnecting flag must be cleared even though no result can be kept.
TEST_F(OnlineTableTest, AResultThatCannotBeReadIsLoggedAndTheGameIsStillClosed) {
  game.app.AllowError("The online result cannot be read");
  Start(record);
  // Set to true first, so that false at the end shows a change.
  room.autoReconnecting = true;
  room.result.Emit({.Result = "1$x", .Shukyoku = true});
  game.app.Step();
  EXPECT_FALSE(OnlineGameManager::OnlineResult());
  EXPECT_EQ(SaveData::RoomIdSave.Get(), "");
  EXPECT_FALSE(room.autoReconnecting);
  EXPECT_EQ(game.app.TimesLogged("The online result cannot be read"), 2) << "once more as an echo";
}

// The other players' names, the game's result and the rules come from the hub: at two megabytes
// each they are cut before a label lays them out, and no frame waits long on them.
TEST_F(OnlineTableTest, TextsFromTheHubAreCutBeforeTheyReachALabel) {
  game.app.AllowError("The rules of the friend room cannot be read");
  const std::string huge = HugeText("とても長い名前です");
  KyokuInit single = MakeRecord({"♠3", "♣4", "♥5", "♦6"}, {{RuleType::RoundMax, 1}});
  // The user's own name stays short, as only the other players' names come from outside.
  for (Player& player : single.player) {
    if (player.playerId != kUser) player.name = huge;
  }
  TestRound round(single);
  round.Run("♠3, ♣4, ♥5");
  // Works on its own copy of the list, so the pack or broadcast that it came from stays unchanged
  // until the result is assigned.
  const auto withNames = [&](std::vector<RoomMember> members) {
    for (RoomMember& member : members) member.Name = huge;
    return members;
  };
  // Of fifteen places; the room's name and the daily coins are texts.
  std::vector<std::string> result(15, "0");
  result[2] = "30,45,60";
  // The only place that holds a 1, which the test finds again as the rank at its end. This shows
  // that the result was read in spite of its long texts.
  result[5] = "1";
  result[7] = huge;
  result[8] = huge;

  // One thing that the hub sends, and the condition that tells when the table has taken it in. The
  // steps build on each other: the broadcast needs the round from the pack, and the final result
  // needs the tap that follows the result.
  struct Step {
    std::string name;
    std::function<void()> hubSays;
    std::function<bool()> done;
  };
  const Step steps[] = {
      {"the names in the pack",
       [&] {
         GamePack pack = Pack(single);
         pack.Members = withNames(*pack.Members);
         room.ready.Emit(pack);
       },
       [&] {
         return game.Director().HasEngine() && game.Director().NowState() == RoundState::Game;
       }},
      {"the rules of a friend room",
       [&] { FriendSettingManager::SetCustamRule(HugeText("eJzLSM3JyVcozy/KSQEAGgQEXQ==")); },
       [] { return true; }},
      {"the names in a broadcast",
       [&] {
         ActResponse act = Broadcast(round.board.reproductionData);
         act.Members = withNames(*act.Members);
         room.act.Emit(act);
       },
       [&] { return game.Director().IsRoundEnd() && game.app.Sees("結果を集計しています"); }},
      {"the result of the game",
       [&] {
         room.result.Emit({.Result = Join(result, "$"),
                           .NextRoundWaitTime = 7,
                           .Shukyoku = true,
                           .DisconnectHandCount = {0, 0, 0, 0}});
       },
       [&] { return game.app.CanTap("最終結果へ"); }},
      {"the names in the final result", [&] { game.app.Tap("最終結果へ"); },
       [&] { return game.app.Sees("ホームへ"); }},
  };
  Open();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.hubSays();
    game.app.WaitUntil(step.done);
    // The labels are measured only after the screen has come to rest, so that texts still on their
    // way in are included.
    game.app.Settle();
    EXPECT_LE(LongestShownText("とても長い"), kNameLimit);
  }
  // Rules that cannot be read leave no rule set behind, rather than a partial one.
  EXPECT_FALSE(FriendSettingManager::CustamRule());
  ASSERT_TRUE(OnlineGameManager::OnlineResult());
  EXPECT_EQ(OnlineGameManager::OnlineResult()->rank, 1);
}

// The rest of each line varies, so the reconnects are told apart by their beginnings.
int CountStartingWith(const std::vector<std::string>& lines, std::string_view start) {
  return static_cast<int>(std::ranges::count_if(
      lines, [start](const std::string& line) { return line.starts_with(start); }));
}

TEST_F(OnlineTableTest, AMoveThatStaysUnansweredOrAGameThatStallsForcesAReconnect) {
  Start(record);
  room.act.Emit(Broadcast({Move(0), Move(1)}));
  WaitForApplied(2);
  game.WaitForTurn();
  ASSERT_TRUE(game.Director().ControlPlayer().AddCommand(Move(2), false));
  game.app.Wait(1.5);
  EXPECT_THAT(room.forcedReconnects, IsEmpty());
  game.app.Wait(1);
  EXPECT_GE(CountStartingWith(room.forcedReconnects, "ls send:"), 1);

  // Its gauge allows (3.5 + 6.5) x 1.2 = 12 seconds, counted from the last move applied.
  EXPECT_EQ(CountStartingWith(room.forcedReconnects, "ls timeout:"), 0);
  // Together with the 2.5 seconds before, this makes 13.5 seconds since the user's move, past the
  // limit of 12.
  game.app.Wait(11);
  EXPECT_EQ(CountStartingWith(room.forcedReconnects, "ls timeout:"), 1);
  game.app.Wait(5);
  EXPECT_EQ(CountStartingWith(room.forcedReconnects, "ls timeout:"), 1) << "once a restart";
}

// Three disconnects: one that ends after half a second, one that lasts, and one while automatic
// reconnecting is off. Only the second may show the dialog.
TEST_F(OnlineTableTest, OnlyAReconnectThatTakesAWhileShowsItsDialog) {
  Start(record);
  room.disconnected.Emit(Room::DisconnectType::Reconnect);
  game.app.Wait(0.5);
  room.reconnected.Emit(0);
  // Waits past the time at which the dialog would have come up, to show that the reconnect has
  // called it off.
  game.app.Wait(1.5);
  EXPECT_FALSE(game.app.Sees("再接続しています"));

  room.disconnected.Emit(Room::DisconnectType::Reconnect);
  game.app.WaitFor("再接続しています", 2);
  game.app.Screenshot("online_reconnecting");
  room.reconnected.Emit(0);
  game.app.Settle();
  EXPECT_FALSE(game.app.Sees("再接続しています"));

  room.autoReconnecting = false;  // As after the last result.
  room.disconnected.Emit(Room::DisconnectType::Reconnect);
  game.app.Wait(2);
  EXPECT_FALSE(game.app.Sees("再接続しています"));
}

// Both changes are shown, but only the one from Wi-Fi to the carrier network adds to the count.
// Losing the carrier network does not.
TEST_F(OnlineTableTest, ANetworkChangeIsShownAndASwitchOfNetworkIsCounted) {
  using enum NetworkReachability;
  // The log is shared state outside the fixture, so counts from earlier tests must go first.
  OnlineLog::Reset();
  Start(record);
  room.networkChange.Emit({ReachableViaLocalAreaNetwork, ReachableViaCarrierDataNetwork});
  game.app.WaitFor("Wi-Fi　→　モバイル通信", 1);
  room.networkChange.Emit({ReachableViaCarrierDataNetwork, NotReachable});
  game.app.WaitFor("モバイル通信　→　未接続", 1);
  EXPECT_EQ(OnlineLog::WifiDisconnectCount(), 1);
  EXPECT_THAT(OnlineLog::GetLogText(), testing::HasSubstr("Wi-Fi　→　モバイル通信"));
}

// Losing the focus and pausing are different signals. Only the return from a pause forces a
// reconnect, and exactly one.
TEST_F(OnlineTableTest, ComingBackFromMinimisedReconnectsAndAChangeOfFocusDoesNot) {
  Start(record);
  game.app.SetFocus(false);
  game.app.SetFocus(true);
  // Gives the app a frame in which it could react, so that the empty list means something.
  game.app.Step();
  EXPECT_THAT(room.forcedReconnects, IsEmpty());
  game.app.SetPaused(true);
  game.app.SetPaused(false);
  game.app.Step();
  EXPECT_EQ(room.forcedReconnects.size(), 1);
}

// Stamp 0 has no picture and writes an error when the table tries to show it. The test uses that
// line as a probe: no line means that the stamp was dropped earlier.
TEST_F(OnlineTableTest, AStampOfAMutedSeatOrWithoutAPictureIsNotShown) {
  game.app.AllowError("存在しないスタンプを表示しようとしてるよ0");
  game.app.AllowError("GetPlayerFromId unknown id = 7");
  Open();
  room.stamp.Emit({.PlayerId = 1, .StampId = 1});  // No seat yet.
  room.ready.Emit(Pack(record));
  game.app.WaitUntil([&] { return game.Director().HasEngine(); });

  OnlineGameManager::SetStampMutePlayer(1, true);
  room.stamp.Emit({.PlayerId = 1, .StampId = 0});
  room.stamp.Emit({.PlayerId = 7, .StampId = 0});
  EXPECT_EQ(game.app.TimesLogged("存在しないスタンプ"), 0);
  EXPECT_EQ(game.app.TimesLogged("GetPlayerFromId unknown id = 7"), 1);
  // Seat 0 exists and is not muted, so this stamp gets as far as the missing picture. It proves
  // that the probe works.
  room.stamp.Emit({.PlayerId = 0, .StampId = 0});
  EXPECT_EQ(game.app.TimesLogged("存在しないスタンプ"), 1);
}

// A peer that sends thousands of stamps without a picture fills the log with a handful of lines.
TEST_F(OnlineTableTest, AFloodOfStampsWithoutAPictureIsFoldedInTheLog) {
  game.app.AllowError("存在しないスタンプを表示しようとしてるよ");
  game.app.AllowError("more like it in the last minute");
  auto now = std::chrono::steady_clock::now();
  // The folding goes by this clock, so the test can pass ten seconds and then a minute without
  // waiting. The function refers to the local variable and has to be taken out again before the
  // test ends.
  SetLogClockForTesting([&now] { return now; });
  Start(record);
  int written = 0;
  const LogListener listener([&](LogLevel level, std::string_view) {
    if (level != LogLevel::Info) ++written;
  });
  // 4000 stamps at 2.5 milliseconds each cover 10 seconds, which is well within the minute over
  // which like lines are folded.
  for (int i = 0; i < 4000; ++i) {
    room.stamp.Emit({.PlayerId = 0, .StampId = 0});
    now += std::chrono::microseconds(2500);  // 4,000 in ten seconds.
  }
  EXPECT_EQ(written, kFoldedLinesShown);
  now += std::chrono::minutes(1);
  room.stamp.Emit({.PlayerId = 0, .StampId = 0});
  EXPECT_EQ(written, kFoldedLinesShown + 2);
  EXPECT_EQ(game.app.TimesLogged("… 3997 more like it in the last minute"), 1);
  SetLogClockForTesting({});
}

// A stamp that arrives while another plays over the same seat is logged and dropped. It is not
// queued: the seat is empty after the first has ended, and only a new event shows the second.
TEST_F(OnlineTableTest, AStampPlaysOverItsSeatAndAnotherThereWaitsForItsEnd) {
  Start(record);
  const auto shown = [&](int seat) {
    const ui::View place = game.Director().Seat(seat).View().Child("stampPlace");
    // The frame need not exist before the first stamp, so its presence is asked before its state.
    return place.Has("stampFrame") && place.Child("stampFrame").IsActive();
  };
  room.stamp.Emit({.PlayerId = 0, .StampId = 3});
  game.app.Step();
  EXPECT_TRUE(shown(0));
  EXPECT_FALSE(shown(1));
  room.stamp.Emit({.PlayerId = 0, .StampId = 4});
  EXPECT_EQ(game.app.TimesLogged("他のスタンプがアニメーション中だよ4"), 1);
  game.app.Wait(0.6);
  game.app.Screenshot("online_stamp");

  // With the wait above, 2.1 seconds have passed since the stamp appeared.
  game.app.Wait(1.5);
  EXPECT_FALSE(shown(0)) << "the frame hides itself at its end";
  room.stamp.Emit({.PlayerId = 0, .StampId = 4});
  game.app.Step();
  EXPECT_TRUE(shown(0));
}

// The signs of the field open at any moment, and the stamp button stays on the table throughout.
TEST_F(OnlineTableTest, TheStampButtonLiesClearOfTheFieldsSigns) {
  Start(record);
  const ui::View scene = GameRoot::Instance()->View();
  // Gives the lower and upper corner on the canvas, measured from the node's centre. A box of size
  // 100 by 40 at (0, 0) runs from (-50, -20) to (50, 20).
  const auto box = [](const ui::Node& node) {
    const Vec2 half = node.Size() * 0.5f;
    return std::pair{node.CanvasPosition() - half, node.CanvasPosition() + half};
  };
  const auto [low, high] = box(scene.Child("stampOpenButton"));
  for (const char* sign : {"stairs", "statusBadge", "boundRoot"}) {
    // Each sign is opened by hand, as no move of this round is played that would raise it.
    scene.Child(sign).SetActive(true);
    const auto [signLow, signHigh] = box(scene.Child(sign));
    // Two boxes are apart if one ends before the other begins on at least one axis. Boxes that
    // only share an edge count as apart.
    const bool apart =
        high.x <= signLow.x || signHigh.x <= low.x || high.y <= signLow.y || signHigh.y <= low.y;
    EXPECT_TRUE(apart) << sign;
  }
  game.app.Wait(2);
  game.app.Screenshot("online_field_signs");
}

// Fractions are cut and not rounded, so 6.9 shows 6. A time that has run below zero still shows 0.
TEST(OnlineTableTexts, TheCountdownShowsWholeSecondsAndNeverLessThanNothing) {
  EXPECT_EQ(OnlineGameManager::CountdownText(6.9f), "次のラウンドまで 6秒");
  EXPECT_EQ(OnlineGameManager::CountdownText(0), "次のラウンドまで 0秒");
  EXPECT_EQ(OnlineGameManager::CountdownText(-0.5f), "次のラウンドまで 0秒");
}

}  // namespace
}  // namespace diraraz
