// One client of scripts/soak: the whole app of the debug build on a profile that outlives the
// process, with the user's seat playing by itself. It reads one command a line from its standard
// input and tells what became of it in lines that begin "soak " on its standard output; the soak
// starts, kills and restarts it, and drives the server's faults meanwhile.
//
//   ranked             a game in this stage's ranked room, on the free coin or on coins
//   create NAME WORD   a friend room for two people and two computers, played to its end
//   join NAME WORD     the friend room of that name and word, once it is found
//   resume             back into the game that a run left, after "soak interrupted"
//   video              a video of the online home, when one is offered
//   buy                the cheapest stamp of the shop that is neither owned nor too dear
//   books              the balance and the stamps owned, as the server last told them
//   quit               closes the app as its window does
//
// After each command it says "soak idle" on a quiet title, or "soak failed WHAT" and starts again,
// to say "soak idle" or, with a game left unfinished, "soak interrupted".
// It is no test of the suite: CTest leaves it out, and it runs only when the soak names it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "debug/hand/hand_debug_manager.h"
#include "economy/stamps/stamp_shop_manager.h"
#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "online/online_game_manager.h"
#include "online/online_log.h"
#include "platform/scene/scenes.h"
#include "server/user_custom.h"
#include "session/lobby_state.h"
#include "session/table_mode.h"
#include "support/sight.h"
#include "support/single_game.h"
#include "support/stamp_shop.h"
#include "support/test_server.h"
#include "support/title.h"
#include "table/game_root.h"

namespace diraraz {
namespace {

// "<server address> <hub port> <profile folder> <name> <seed>"
constexpr const char* kClientVariable = "DIRARAZ_SOAK_CLIENT";
// On the stepped clock, which runs up to ten times as fast as real time.
constexpr double kGamePatience = 1200;
constexpr double kSeatPatience = 120;
constexpr double kFoundPatience = 60;
// What a game that the table gave up on fails with; the game waits at the title for `resume`.
constexpr const char* kAtTheTitle = "back at the title";
// What a join fails with when its home gives up on it and leads back to the title, as it does
// while the hub refuses every connection.
constexpr const char* kNotSeated = "not seated: back at the title";
// The shop's stamps that cost coins or nothing and have no condition, cheapest first.
constexpr std::pair<int, int> kBuyable[] = {{9, 0}, {7, 100}, {8, 100}, {30, 100}, {10, 150}};

void Say(const std::string& line) {
  std::fputs(fmt::format("soak {}\n", line).c_str(), stdout);
  std::fflush(stdout);
}

class Client {
 public:
  Client(const LaunchOptions& launch, std::string name, std::uint64_t seed)
      : game_({.launch = launch, .seed = seed}, SingleGame::TitleAsItComes{}),
        name_(std::move(name)) {
    // Faults are what the soak is for: what they make the app log is no failure of it.
    app_.AllowError("");
    HandDebugManager::SetUserRamdomPlay(true);
  }

  // Leaves at once, as the window's closing does: what is not finished is the next run's.
  void Quit() { app_.Quit(); }

  // A client runs for hundreds of commands, and would otherwise keep every line of them.
  void ForgetLog() { app_.ForgetLog(); }

  void Run(const std::vector<std::string>& command) {
    const std::string& verb = command.at(0);
    if (verb == "ranked") {
      EnterOnlineHome();
      Ranked();
    } else if ((verb == "create" || verb == "join") && command.size() == 3) {
      Friend(verb == "create", command[1], command[2]);
    } else if (verb == "resume") {
      Resume();
    } else if (verb == "video") {
      EnterOnlineHome();
      Video();
    } else if (verb == "buy") {
      QuietTitle();
      Buy();
    } else if (verb == "books") {
      // The online home's record and the title's shop both bring the server's word.
      EnterOnlineHome();
      LeaveHome();
      QuietTitle();
      WaitInRealTime(app_, [] { return StampShopManager::HaveStampIdList().has_value(); });
      std::vector<int> owned = *StampShopManager::HaveStampIdList();
      std::ranges::sort(owned);
      Say(fmt::format("books {} coin {} stamps {}", UserCustom::GenerateId(), SaveData::Coin(),
                      fmt::join(owned, ",")));
    } else {
      throw std::runtime_error("no such command");
    }
    QuietTitle();
  }

  // Starts the app again after a command that failed, as a player would. False when a game was
  // left unfinished, which `resume` goes back to.
  bool Recover() {
    app_.Restart();
    HandDebugManager::SetUserRamdomPlay(true);  // A flag of the run.

    if (!SaveData::RoomIdSave.Get().empty()) return false;
    QuietTitle();
    return true;
  }

  void QuietTitle() {
    if (!SceneChange::IsCurrent(SceneName::Title) || SceneChange::IsActive()) {
      app_.WaitUntil(
          [] { return SceneChange::IsCurrent(SceneName::Title) && !SceneChange::IsActive(); },
          kSeatPatience);
    }
    ReachQuietTitle(app_);
    if (!UserCustom::GenerateId().empty()) Say(fmt::format("id {}", UserCustom::GenerateId()));
  }

 private:
  void EnterOnlineHome() {
    QuietTitle();
    app_.TapAndSettle("オンライン");
    app_.WaitForScene("OnlineHome");
    // Without a free coin, and too few coins, the coins' button shows and a tap does nothing; the
    // play reward's dialog (受け取る) may cover it meanwhile.
    const bool home = PastTheNews([&] {
      return app_.CanTap("フリーコインで参加") || app_.CanTap("コインで参加") ||
             (app_.Sees("コインで参加") && !app_.Sees("閉じる") && !app_.CanTap("OK") &&
              !DialogOpenClose::AnyOpen());
    });
    if (!home) throw std::runtime_error(kNotSeated);
  }

  // Past what a home announces until `done`: the day's free coins, a reward, a play reward. False
  // when the home gave up on the server meanwhile and led to the title by itself.
  bool PastTheNews(const std::function<bool()>& done) {
    WaitInRealTime(
        app_,
        [&] {
          if (AtTheTitle() || done()) return true;
          // Taps only what can be tapped now: what shows may leave with its scene before it can be.
          if (app_.CanTap("OK")) {
            app_.TapAndSettle("OK");
          } else if (app_.CanTap("閉じる")) {
            app_.TapAndSettle("閉じる");
          } else if (DialogOpenClose::AnyOpen() && !app_.Sees("閉じる")) {
            app_.PressEscape();
            app_.Settle();
          }
          return false;
        },
        kSeatPatience);
    if (AtTheTitle()) return false;
    app_.Settle();
    return true;
  }

  // Back to the title, which a home that gives up on the server goes to by itself.
  void LeaveHome() {
    WaitInRealTime(
        app_, [&] { return AtTheTitle() || app_.CanTap("戻る"); }, kSeatPatience);
    if (!AtTheTitle()) app_.TapAndSettle("戻る");
    app_.WaitForScene("Title", kSeatPatience);
  }

  static bool AtTheTitle() { return SceneChange::IsCurrent(SceneName::Title); }

  // Names the player when the app asks for it, and confirms a coin's use.
  void AnswerTheJoin() {
    if (app_.Sees("ゲーム中で使用する名前を入力してください") && app_.CanTap("決定")) {
      app_.Settle();
      app_.TapNamed("nameChengeInputField");
      app_.Type(name_);
      app_.TapAndSettle("決定");
      app_.TapAndSettle("閉じる");
    }
    if (app_.CanTap("参加する")) app_.TapAndSettle("参加する");
  }

  static void UnlessBackAtTheTitle() {
    if (AtTheTitle()) throw std::runtime_error(kNotSeated);
  }

  bool AtTheTable() const {
    return TableMode::OnlineMode() && Scenes::Current() == "Game" && GameRoot::Instance() &&
           GameRoot::Instance()->dirarazManager.HasEngine();
  }

  void Ranked() {
    const bool free = app_.CanTap("フリーコインで参加");
    const std::optional<MstRoomDto> room = LobbyState::Get().GetNowRoom(RoomType::d);
    const bool coins = room && SaveData::Coin() >= room->need_coin && app_.CanTap("コインで参加");
    if (!free && !coins) {
      Say("refused coins");
      return LeaveHome();
    }
    app_.TapAndSettle(free ? "フリーコインで参加" : "コインで参加");
    WaitInRealTime(
        app_,
        [&] {
          UnlessBackAtTheTitle();
          AnswerTheJoin();
          return AtTheTable();
        },
        kSeatPatience);
    PlayToTheEnd(free ? "ranked-free" : "ranked-coins");
  }

  void Friend(bool create, const std::string& room, const std::string& word) {
    QuietTitle();
    app_.TapAndSettle("フレンド");
    WaitInRealTime(app_, [&] { return app_.CanTap("はじめる") || app_.CanTap("作成する"); });
    if (app_.CanTap("はじめる")) app_.TapAndSettle("はじめる");
    if (!create) app_.TapAndSettle("ルームに参加");
    // Two people, and the longest turns: the hub plays ten times as fast as a person would.
    if (create) {
      app_.TapAndSettle("2人");
      app_.TapAndSettle("10.5秒/39秒");
    }
    for (const auto& [field, text] : {std::pair{"roomName", room}, std::pair{"passWord", word}}) {
      ui::TextField(app_.Find(field)).SetText("");
      app_.Tap(app_.Find(field));
      app_.Type(text);
      app_.Settle();
    }
    app_.TapAndSettle(create ? "作成する" : "検索する");
    if (create) {
      WaitInRealTime(
          app_,
          [&] {
            UnlessBackAtTheTitle();
            AnswerTheJoin();
            return app_.Sees("3/4") || AtTheTable();
          },
          kSeatPatience);
      Say("hosting");
    } else {
      WaitInRealTime(
          app_,
          [&] {
            UnlessBackAtTheTitle();
            AnswerTheJoin();
            return app_.Sees("ルームが見つかりました");
          },
          kFoundPatience);
      app_.Settle();
      app_.TapAndSettle("参加する");
    }
    WaitInRealTime(
        app_,
        [&] {
          UnlessBackAtTheTitle();
          return AtTheTable();
        },
        kSeatPatience);
    PlayToTheEnd("friend");
  }

  void Resume() {
    app_.WaitUntil(
        [] { return SceneChange::IsCurrent(SceneName::Title) && !SceneChange::IsActive(); },
        kSeatPatience);
    // The offer to go back takes its turn among the title's pop-ups, once the server has told the
    // status. A game that ended meanwhile is told at the home.
    WaitInRealTime(
        app_,
        [&] {
          if (AtTheTable() || SaveData::RoomIdSave.Get().empty()) return true;
          if (app_.CanTap("復帰する")) {
            app_.TapAndSettle("復帰する");
          } else if (app_.Sees("途中で切断された対戦があります")) {
            // Still opening.
          } else if (app_.CanTap("あとで")) {
            app_.TapAndSettle("あとで");
          } else if (SceneChange::IsCurrent(SceneName::Title) && DialogOpenClose::AnyOpen()) {
            app_.PressEscape();
            app_.Settle();
          }
          return false;
        },
        kSeatPatience);
    if (!AtTheTable()) {
      Say("gone");
      app_.WaitUntil([] { return !SceneChange::IsActive(); }, kSeatPatience);
      if (SceneChange::IsCurrent(SceneName::Title)) return;
      PastTheNews([&] { return app_.CanTap("戻る"); });
      return LeaveHome();
    }
    Say(fmt::format("back {} {}", SaveData::RoomIdSave.Get(), Round()));
    PlayToTheEnd(TableMode::FriendOnlineMode() ? "friend" : "ranked");
  }

  static int Round() { return GameRoot::Instance()->dirarazManager.Engine().board.round; }

  // The seat plays by itself; the room's final result is what the table shows at the end.
  void PlayToTheEnd(std::string_view kind) {
    const std::string room = SaveData::RoomIdSave.Get();
    Say(fmt::format("seated {} {} {}", room, kind, Round()));
    int round = Round();
    WaitInRealTime(
        app_,
        [&] {
          if (AtTheTable() && Round() != round) {
            round = Round();
            Say(fmt::format("round {} {}", room, round));
          }
          // The table gives up and leads to the title when the room is lost for good.
          if (AtTheTitle()) throw std::runtime_error(kAtTheTitle);
          return app_.CanTap("最終結果へ") || app_.CanTap("ボーナス発表へ");
        },
        kGamePatience);
    // A ranked game's result is booked, and the server tells it; a friend game's is not, so the
    // soak compares the tables of its two people.
    const DirarazManager& director = GameRoot::Instance()->dirarazManager;
    const auto& booked = OnlineGameManager::OnlineResult();
    const std::vector<RoundEndPlayerData> rows = director.Engine().GetRoundEndPlayerData();
    const RoundEndPlayerData& user = rows.at(TableMode::PlayerId());
    const char* verdict = "agrees";
    if (!director.IsGameEnd()) {
      verdict = "unfinished";
    } else if (!TableMode::FriendOnlineMode() && !booked) {
      verdict = "unbooked";  // The server's result never reached the table.
    } else if (!TableMode::FriendOnlineMode() &&
               (user.afterRank != booked->rank || user.afterPoint != booked->tensu)) {
      verdict = "differs";
    }
    std::vector<std::string> places;
    for (const RoundEndPlayerData& row : rows) {
      places.push_back(fmt::format("{}:{}", row.afterRank, row.afterPoint));
    }
    Say(fmt::format("final {} {} {}", room, verdict, fmt::join(places, ",")));

    // On through the final result and all that comes over it, to the home, and back to the title.
    // A table that lost its stream for good before the end leads to the title by itself a little
    // after its error, even while the result shows; so does a home that cannot reach the server.
    // Either way the game is over and told.
    WaitInRealTime(
        app_,
        [&] {
          if (AtTheTitle()) return true;
          if (app_.Sees("フレンド対戦特典")) {
            app_.Settle();
            const std::vector<ui::Node> close = sight::WithName("friendFirstPlayFrame");
            if (!close.empty()) TapIfShown(ui::View(close.front()).Child("close"));
            return false;
          }
          if (app_.CanTap("ホームへ")) {
            // A mission card that the game has cleared opens a little later.
            app_.Settle();
            if (app_.CanTap("ホームへ")) {
              app_.TapAndSettle("ホームへ");
              return true;
            }
          }
          for (const char* next : {"ボーナス発表へ", "スキップ", "次のボーナスへ", "ボーナス結果へ",
                                   "最終結果へ", "閉じる", "OK", "ＯＫ"}) {
            if (app_.CanTap(next)) app_.Tap(next);
          }
          return false;
        },
        kSeatPatience);
    app_.WaitUntil([] { return !SceneChange::IsActive() && Scenes::Current() != "Game"; },
                   kSeatPatience);
    if (!PastTheNews([&] { return app_.CanTap("戻る"); })) return;
    LeaveHome();
  }

  void TapIfShown(const ui::Node& node) {
    if (!sight::TapPoint(node)) return;
    app_.Tap(node);
    app_.Settle();
  }

  void Video() {
    if (!app_.CanTap("動画で\nコイン")) {
      Say("video none");
      return LeaveHome();
    }
    const int before = SaveData::Coin();
    app_.TapAndSettle("動画で\nコイン");
    app_.Tap("動画を見る");
    app_.WaitFor("コインを受け取りました！", kFoundPatience);
    app_.Settle();
    Say(fmt::format("video {}", SaveData::Coin() - before));
    app_.TapAndSettle("ＯＫ");
    LeaveHome();
  }

  void Buy() {
    app_.Tap("スタンプ");
    app_.Settle();
    if (app_.CanTap("はじめる")) app_.TapAndSettle("はじめる");
    WaitInRealTime(app_, [] { return StampShopManager::NotHaveStampIdList().has_value(); });
    const std::vector<int>& notOwned = *StampShopManager::NotHaveStampIdList();
    const auto wanted = std::ranges::find_if(kBuyable, [&](const auto& stamp) {
      return std::ranges::count(notOwned, stamp.first) && stamp.second <= SaveData::Coin();
    });
    if (wanted == std::end(kBuyable)) {
      Say("bought none");
    } else {
      if (const std::optional<ui::Node> cell = ShopCellInSight(wanted->first)) app_.Tap(*cell);
      // One that costs nothing is had at the tap.
      WaitInRealTime(app_, [&] { return app_.CanTap("購入する") || app_.Sees("入手しました"); });
      if (!app_.Sees("入手しました")) app_.Tap("購入する");
      app_.WaitFor("入手しました", kFoundPatience);
      Say(fmt::format("bought {} {}", wanted->first, wanted->second));
      app_.TapAndSettle("閉じる");
    }
    app_.Tap(app_.Find("shopDialog").Child("close"));
    app_.Settle();
  }

  SingleGame game_;
  Driver& app_ = game_.app;
  std::string name_;
};

TEST(SoakClient, FollowsTheSoaksCommands) {
  const char* client = std::getenv(kClientVariable);
  if (!client) GTEST_SKIP() << "only scripts/soak runs it";
  const std::vector<std::string> parts = Split(client, " ");
  ASSERT_EQ(parts.size(), 5u);
  Client app({.profile = parts[2], .server = parts[0], .settings = {{"hub/port", parts[1]}}},
             parts[3], std::stoull(parts[4]));
  // A run that ended in the middle of a game waits to be told to go back into it.
  if (SaveData::RoomIdSave.Get().empty()) {
    app.QuietTitle();
    Say("idle");
  } else {
    Say("interrupted");
  }
  for (std::string line; std::getline(std::cin, line);) {
    const std::vector<std::string> command = Split(line, " ");
    if (command.empty() || command[0].empty()) continue;
    if (command[0] == "quit") break;
    try {
      app.Run(command);
      Say("idle");
    } catch (const std::exception& error) {
      std::string what = error.what();
      std::cerr << what << "\nThe online log:\n" << OnlineLog::GetLogText() << std::endl;
      std::ranges::replace(what, '\n', ' ');
      // Cut between two characters.
      std::size_t end = std::min<std::size_t>(what.size(), 300);
      while (end < what.size() && (static_cast<unsigned char>(what[end]) & 0xC0) == 0x80) --end;
      Say(fmt::format("failed {}", what.substr(0, end)));
      Say(app.Recover() ? "idle" : "interrupted");
    }
    app.ForgetLog();
  }
  app.Quit();
}

}  // namespace
}  // namespace diraraz
