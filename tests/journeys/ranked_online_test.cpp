// A player's ways through the ranked home into a game and out of it, against the room hub of the
// development server over real gRPC.
#include <algorithm>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "foundation/save/save_data.h"
#include "foundation/scenes/title_requests.h"
#include "platform/scene/scenes.h"
#include "server/user_custom.h"
#include "session/lobby_state.h"
#include "session/table_mode.h"
#include "support/online_game.h"
#include "support/sight.h"
#include "support/single_game.h"
#include "support/table_windows.h"
#include "support/test_server.h"
#include "support/title.h"
#include "support/user_hand.h"
#include "table/extras/stamps/stamp_select_manager.h"
#include "table/game_root.h"
#include "table/online/online_game_manager.h"
#include "table/seats/player_controller.h"

namespace diraraz {
namespace {

class RankedOnline : public testing::TestWithParam<WindowSize> {
 protected:
  // The rooms wait for people until a test lets the computers in.
  RankedOnline() {
    server.Hub().Configure([](devserver::HubOptions& options) {
      options.timeScale = 0.05;
      options.computersFill = false;
    });
    ReachQuietTitle(app);
  }

  int ServerBalance() { return server.Coins(UserCustom::GenerateId()); }

  std::string Shown(std::string_view label) const { return ui::Label(app.Find(label)).Text(); }

  // The hub answers on its own threads, so the frames leave it some real time.
  void WaitUntil(const std::function<bool()>& condition, double patience = Driver::kPatience) {
    WaitInRealTime(app, condition, patience);
  }

  // From the title to the home's Play, past the announcement of the day's free coins.
  void TapPlay() {
    app.TapAndSettle("オンライン");
    app.WaitForScene("OnlineHome");
    WaitUntil([&] { return app.CanTap("OK") || app.CanTap("フリーコインで参加"); });
    if (app.CanTap("OK")) app.TapAndSettle("OK");
    app.TapAndSettle("フリーコインで参加");
  }

  // From the title to a seat in a room that waits for more people.
  void Join() {
    TapPlay();
    WaitUntil([&] { return app.Sees("1/4"); });
  }

  // The room takes computers into its empty seats at once.
  void LetTheComputersIn() {
    server.Hub().Configure([](devserver::HubOptions& options) { options.humansToWait = 1; });
  }

  // The stamps are the online table's own.
  bool AtAnOnlineTable() const {
    return TableMode::OnlineMode() && Scenes::Current() == "Game" && GameRoot::Instance() &&
           GameRoot::Instance()->dirarazManager.HasEngine() && app.CanTap("スタンプ");
  }

  // From the title to the room's start, as a player who has never played online.
  void JoinAsAFreshPlayer() {
    server.Hub().Configure([](devserver::HubOptions& options) {
      options.matchingSeconds = 2;
      options.computersFill = true;
    });
    app.TapAndSettle("オンライン");
    app.WaitForScene("OnlineHome");
    app.WaitFor("フリーコイン獲得");
    app.TapAndSettle("OK");
    EXPECT_TRUE(app.Sees("3/3"));
    EXPECT_TRUE(app.Sees(LobbyState::Get().GetNowRoom(RoomType::d)->name)) << "this stage's room";

    JoinWithTheFreeCoin(app);
    WaitUntil([&] { return app.Sees("1/4"); });
    ScreenshotOnce(app, GetParam(), "ranked_online_matching");
    WaitUntil([&] { return app.Sees("メンバーが集まりました"); });
    EXPECT_TRUE(app.Sees(" ＣＰＵを追加して始めます"));
  }

  static std::optional<float> TurnGaugeFill() {
    const auto shown = sight::WithName("turn");
    if (shown.empty()) return std::nullopt;
    return ui::View(shown.front()).GetFloat("fill");
  }

  // What the player saw of a game played to its last round's result.
  struct Seen {
    int rounds = 0;
    bool exchange = false;
    bool gaugeRan = false;
    int countedDown = 0;  // Round results that counted down to the next round.
  };

  Seen PlayAGame() {
    Seen seen;
    bool thisRoundCounted = false;
    const auto watch = [&](DirarazManager& director) {
      if (director.Engine().state == RoundState::ChangeCardWait) seen.exchange = true;
      const bool roundEnd = director.IsRoundEnd();
      if (!roundEnd) thisRoundCounted = false;
      if (roundEnd && !thisRoundCounted &&
          std::ranges::any_of(sight::Texts(), [](const auto& text) {
            return text.starts_with("次のラウンドまで");
          })) {
        thisRoundCounted = true;
        ++seen.countedDown;
      }
      // At the user's turn only the user's gauge is shown, once the room has told its time.
      const UserHand user{app, director.ControlPlayer()};
      if (seen.gaugeRan || director.Engine().state != RoundState::Game || !user.IsAsked()) return;
      const auto before = TurnGaugeFill();
      app.Step(2);
      const auto after = TurnGaugeFill();
      seen.gaugeRan = before && after && user.IsAsked() && *after < *before;
    };
    seen.rounds = PlayOnlineToTheLastResult(app, server, {.watch = watch}).rounds;
    EXPECT_EQ(seen.rounds, 3);
    ExpectTheRoomsFinalResult();
    return seen;
  }

  // From the last round's result to the final one's ways on, past all that pops up over it. The
  // balance that the login bonus showed, when it was among it.
  std::optional<std::string> ShowTheFinalResult() {
    app.Tap("最終結果へ");
    std::optional<std::string> loginBonus;
    WaitUntil([&] {
      // The mission card of a cleared mission may open over it: only its own button tells that the
      // player sees it.
      if (!loginBonus && app.Sees("本日のログインボーナスを獲得しました！") && app.CanTap("ＯＫ")) {
        app.Settle();
        ScreenshotOnce(app, GetParam(), "ranked_online_login_bonus");
        loginBonus = Shown("haveCoinText");
      }
      for (const char* button : {"ＯＫ", "閉じる"}) {
        if (app.CanTap(button)) app.Tap(button);
      }
      if (!app.CanTap("続けて対戦")) return false;
      // The mission card of a mission that the game has cleared opens a little later.
      app.Settle();
      return app.CanTap("続けて対戦");
    });
    app.Settle();
    return loginBonus;
  }

  TestServer server;
  Driver app{{.launch = server.Launch(), .window = GetParam()}};
};

TEST_P(RankedOnline, AFreshPlayerIsNamedSeesTheStageAndAFreeCoinAndIsSeated) {
  JoinAsAFreshPlayer();
  app.WaitForScene("Game", 5);
  EXPECT_TRUE(TableMode::OnlineMode());
  EXPECT_FALSE(SaveData::RoomIdSave.Get().empty());
  EXPECT_EQ(SaveData::UserName.Get(), "はじめ");
}

// Two whole games by pointer, the second of them matched at the first one's end.
TEST_P(RankedOnline, AFreshPlayerPlaysAGameAndTheNextMatchingLeadsToAnother) {
  // Slow enough for the user to make every move in time.
  app.SetFrameLength(SingleGame::kFrameLength);
  server.Hub().Configure([](devserver::HubOptions& options) { options.timeScale = 0.1; });
  JoinAsAFreshPlayer();
  WaitUntil([&] { return AtAnOnlineTable(); });

  const Seen first = PlayAGame();
  EXPECT_TRUE(first.exchange);
  EXPECT_TRUE(first.gaugeRan) << "the user's turn gauge";
  // The countdown starts when the room ends the round. The room plays ten times as fast here, so on
  // a slow machine one may run out while the table still shows the round's last moves; under the
  // sanitizers every countdown can. The online table's own tests count down in any build.
#if !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
  EXPECT_GE(first.countedDown, 1) << "the next round is counted down to";
#endif
  EXPECT_TRUE(ShowTheFinalResult().has_value())
      << "the day's first online game brings the login bonus";
  EXPECT_TRUE(app.Find("gradeMeter").IsShown());
  EXPECT_TRUE(app.Sees("ランク"));
  EXPECT_FALSE(ui::Label(app.Find("gradePointText")).Text().empty());
  ScreenshotOnce(app, GetParam(), "ranked_online_final_result");

  // Long enough for the matching to be seen.
  server.Hub().Configure([](devserver::HubOptions& options) { options.matchingSeconds = 20; });
  app.Tap("続けて対戦");
  app.WaitForScene("OnlineHome");
  WaitUntil([&] { return app.Sees("1/4"); });
  app.Settle();
  ScreenshotOnce(app, GetParam(), "ranked_online_next_matching");
  WaitUntil([&] { return AtAnOnlineTable(); }, 60);

  EXPECT_EQ(PlayAGame().rounds, 3);
  EXPECT_FALSE(ShowTheFinalResult().has_value()) << "once a day";
}

// The bonus is paid where it is shown: the balance that the login bonus tells is the one before the
// game with the game's coins and the bonus, and the home, the title and the server's books agree on
// it, also after a restart.
TEST_P(RankedOnline, TheDaysLoginBonusIsPaidWithTheResultThatShowsIt) {
  app.SetFrameLength(SingleGame::kFrameLength);
  server.Hub().Configure([](devserver::HubOptions& options) { options.timeScale = 0.1; });
  JoinAsAFreshPlayer();
  const int before = SaveData::Coin();
  EXPECT_EQ(before, ServerBalance()) << "the balance at the home";
  WaitUntil([&] { return AtAnOnlineTable(); });
  PlayAGame();

  const std::optional<std::string> shown = ShowTheFinalResult();
  ASSERT_TRUE(shown.has_value()) << "the day's first online game brings the login bonus";
  const std::optional<OnlineResult>& result = OnlineGameManager::OnlineResult();
  ASSERT_TRUE(result && result->coinJson && result->coinJson->todayBonus);
  const int bonus = result->coinJson->todayBonus->volume;
  EXPECT_GT(bonus, 0);
  const int after = before + result->getCoin + bonus;
  EXPECT_EQ(*shown, std::to_string(after));
  EXPECT_EQ(ServerBalance(), after);

  app.TapAndSettle("ホームへ");
  app.WaitForScene("OnlineHome");
  WaitUntil([&] { return app.CanTap("フリーコインで参加"); });
  EXPECT_EQ(Shown("coinText"), std::to_string(after));
  app.PressEscape();
  app.WaitForScene("Title");
  ReachQuietTitle(app);
  EXPECT_EQ(Shown("haveCoinText"), std::to_string(after));
  app.Restart();
  ReachQuietTitle(app);
  WaitUntil([&] { return Shown("haveCoinText") != "-"; });
  EXPECT_EQ(Shown("haveCoinText"), std::to_string(after)) << "the title's call pays nothing more";
  EXPECT_EQ(ServerBalance(), after);
}

// The user's clock runs on behind the stamps, so they leave the hand and the gauge in sight, and
// give way once the user's turn begins.
TEST_P(RankedOnline, TheStampPaletteKeepsTheHandInSightAndClosesAtTheUsersTurn) {
  app.SetFrameLength(SingleGame::kFrameLength);
  server.Hub().Configure([](devserver::HubOptions& options) { options.timeScale = 0.1; });
  JoinAsAFreshPlayer();
  WaitUntil([&] { return AtAnOnlineTable(); });
  DirarazManager& director = GameRoot::Instance()->dirarazManager;
  const StampSelectManager& palette = GameRoot::Instance()->stampSelectManager;
  PlayerController& seat = director.ControlPlayer();
  const UserHand user{app, seat};
  const auto handInReach = [&] {
    return !seat.Hand().empty() && std::ranges::all_of(seat.Hand(), [](const Card* card) {
      return sight::TapPoint(card->View()).has_value();
    });
  };
  const auto paletteCovers = [&](const ui::Node& node) {
    return sight::DrawsOver(app.Find("stampDialog"), node);
  };
  const auto paletteCoversHand = [&] {
    return std::ranges::any_of(seat.Hand(),
                               [&](const Card* card) { return paletteCovers(card->View()); });
  };

  WaitUntil([&] {
    return director.Engine().state == RoundState::Game && !seat.IsMyTurn() &&
           app.CanTap("スタンプ");
  });
  app.Tap("スタンプ");
  app.Settle();
  ASSERT_TRUE(palette.IsOpen());
  EXPECT_FALSE(paletteCoversHand()) << "the palette lies beside the hand";
  EXPECT_TRUE(handInReach());

  WaitUntil([&] { return user.IsAsked(); });
  app.Settle();
  EXPECT_FALSE(palette.IsOpen()) << "the user's turn closes it";
  EXPECT_TRUE(handInReach());

  // Opened in the user's own turn, it leaves the clock and the hand to be seen and played.
  app.Tap("スタンプ");
  app.Settle();
  ASSERT_TRUE(palette.IsOpen());
  const auto gauge = sight::WithName("turn");
  ASSERT_FALSE(gauge.empty()) << "the user's turn gauge";
  EXPECT_FALSE(paletteCovers(gauge.front().Parent())) << "the gauge is in sight";
  EXPECT_FALSE(paletteCoversHand());
  EXPECT_TRUE(handInReach());
  ScreenshotOnce(app, GetParam(), "ranked_online_stamp_palette");
  const int cardsBefore = std::ssize(seat.Hand());
  const Command move = user.AnyMove();
  user.Play(move);
  if (!move.data.empty()) WaitUntil([&] { return std::ssize(seat.Hand()) < cardsBefore; });
}

TEST_P(RankedOnline, TheWaitIsSpentOnAComputerGameUntilTheRoomIsFull) {
  server.NameTheUser("はじめ");
  Join();
  app.TapAndSettle("待つ間にＣＰＵと対戦");
  app.WaitForScene("Game");
  // The computer game is under way.
  WaitUntil([&] {
    return app.Sees("相手を探しています") && GameRoot::Instance() &&
           GameRoot::Instance()->dirarazManager.HasEngine();
  });
  ScreenshotOnce(app, GetParam(), "ranked_online_wait");
  EXPECT_FALSE(AtAnOnlineTable());

  LetTheComputersIn();
  WaitUntil([&] { return app.Sees("対戦相手が揃いました"); });
  app.Settle();
  ScreenshotOnce(app, GetParam(), "ranked_online_wait_complete");
  WaitUntil([&] { return AtAnOnlineTable(); });
  EXPECT_FALSE(SaveData::RoomIdSave.Get().empty());
}

TEST_P(RankedOnline, LeavingTheWaitGoesBackHomeWhereANewJoinWorks) {
  server.NameTheUser("はじめ");
  Join();
  app.TapAndSettle("待つ間にＣＰＵと対戦");
  app.WaitForScene("Game");
  WaitUntil([&] { return app.CanTap("離脱"); });
  app.Tap("離脱");
  WaitUntil([&] { return app.Sees("マッチングを中止して"); });
  app.Settle();
  ScreenshotOnce(app, GetParam(), "ranked_online_wait_left");
  WaitUntil([&] { return Scenes::Current() == "OnlineHome"; });
  EXPECT_TRUE(SaveData::RoomIdSave.Get().empty());

  app.Settle();
  app.TapAndSettle("フリーコインで参加");
  WaitUntil([&] { return app.Sees("1/4"); });
  LetTheComputersIn();
  WaitUntil([&] { return app.Sees("メンバーが集まりました"); });
  WaitUntil([&] { return AtAnOnlineTable(); });
}

TEST_P(RankedOnline, AMatchingIsCancelledLeftForSinglePlayOrEndedWithTheRoomsPeriod) {
  // The room says that its computers come soon, and they stay away.
  server.Hub().Configure([](devserver::HubOptions& options) { options.matchingSeconds = 2; });
  server.NameTheUser("はじめ");
  Join();
  WaitUntil([&] { return app.Sees("ひとりで遊びませんか？"); });
  app.TapAndSettle("待ち続ける");
  app.TapAndSettle("キャンセル");
  WaitUntil([&] { return !app.Sees("メンバーを待っています"); });

  app.TapAndSettle("フリーコインで参加");
  WaitUntil([&] { return app.CanTap("ひとりで遊ぶ"); });
  app.TapAndSettle("ひとりで遊ぶ");
  app.WaitForScene("Title");
  EXPECT_TRUE(TitleRequests::Get().isAutoOpenOnlineRule) << "single play under the online rules";
  app.WaitFor("オンライン終盤ルール");
  app.TapAndSettle("戻る");

  ReachQuietTitle(app);
  server.Hub().Configure([](devserver::HubOptions& options) { options.matchingSeconds = 600; });
  Join();
  // The stage of the month ends during the matching.
  LobbyState::Get().OnlineJsonData->infoList[3]->endTime.SetIn(TimeSpan::FromSeconds(1));
  WaitUntil([&] { return app.Sees("このルームの期間が終わったため"); });
  WaitUntil([&] { return !app.Sees("メンバーを待っています"); });
  app.Settle();
  ScreenshotOnce(app, GetParam(), "ranked_online_period_over");
  app.TapAndSettle("OK");
  app.WaitForScene("OnlineHome");
}

TEST_P(RankedOnline, AServerThatStopsDuringAJoinLeadsBackToTheTitle) {
  server.NameTheUser("はじめ");
  app.AllowError("The room server gave no answer");
  for (const bool seated : {false, true}) {
    SCOPED_TRACE(seated ? "seated" : "joining");
    Join();
    if (!seated) {
      app.TapAndSettle("キャンセル");
      WaitUntil([&] { return app.CanTap("フリーコインで参加"); });
    }
    server.StopHub();
    // The clocks run on through the network's waits, as they do for a player, so that the patience
    // of the wait is a bound on the player's: never a hang.
    app.AllowLag(true);
    if (!seated) app.Tap("フリーコインで参加");
    WaitUntil([&] { return app.Sees("通信に失敗しました"); }, 60);
    app.WaitForScene("Title", 5);
    app.AllowLag(false);
    server.StartHub();
    ReachQuietTitle(app);
  }
}

TEST_P(RankedOnline, AClientThatEndsMidRoundComesBackToTheSameRound) {
  // Said at the end of the catch-up, and of a frame that the hub sends after the comeback, which it
  // is still to be agreed on.
  app.AllowError("ComeBackFinish!!");
  app.AllowError("A frame of the room hub was dropped: value 3 is not an array");
  server.NameTheUser("はじめ");
  // At the hub's own pace the round outlasts the restart, however slow the machine; a first turn
  // of the user's is played by the hub when its time runs out.
  server.Hub().Configure([](devserver::HubOptions& options) {
    options.timeScale = 1;
    options.turnsRunOut = true;
  });
  LetTheComputersIn();
  Join();
  WaitUntil([&] { return AtAnOnlineTable(); }, 60);
  const auto moves = [] {
    return std::ssize(GameRoot::Instance()->dirarazManager.Engine().board.reproductionData);
  };
  WaitUntil([&] { return AtAnOnlineTable() && moves() >= 1; }, 60);
  const std::string roomId = SaveData::RoomIdSave.Get();
  const int round =
      GameRoot::Instance()->dirarazManager.Engine().CreateReproductionKyokuInit().round;
  const auto movesBefore = moves();

  app.Restart();
  app.WaitForScene("Title");
  WaitUntil([&] { return app.CanTap("復帰する"); });
  ScreenshotOnce(app, GetParam(), "ranked_online_resume");
  app.TapAndSettle("復帰する");
  WaitUntil([&] { return AtAnOnlineTable(); }, 30);
  EXPECT_EQ(SaveData::RoomIdSave.Get(), roomId);
  EXPECT_EQ(GameRoot::Instance()->dirarazManager.Engine().CreateReproductionKyokuInit().round,
            round);
  WaitUntil([&] { return moves() >= movesBefore; });
}

INSTANTIATE_TEST_SUITE_P(RankedOnlineJourney, RankedOnline, BothLayouts(),
                         [](const auto& info) { return WindowName(info.param); });

}  // namespace
}  // namespace diraraz
