// A build with the developers' tools, played by pointer against the development server: a round
// reported from the table comes back three moves short, and the command debugger feeds the rest.
#include <atomic>

#include <gmock/gmock.h>

#include "base/log.h"
#include "base/string_format.h"
#include "debug/diraraz_debug_manager.h"
#include "support/rounds.h"
#include "support/single_game.h"
#include "support/test_server.h"
#include "table/director/reserve_command_manager.h"
#include "table/seats/player_controller.h"

namespace diraraz {
namespace {

constexpr int kReportedTurn = 6;
constexpr int kHeldBack = 3;

TEST(CommandDebuggerJourney, AReportedRoundIsFedBackToWhereItWasAndInspectedAtTheUsersTurn) {
  TestServer server;
  SingleGame game{{.launch = server.Launch()}};
  Driver& app = game.app;
  ASSERT_TRUE(DirarazDebugManager::DebugMode());
  game.Start();
  game.PlayUntil(
      [&] { return SingleGame::Engine().Turn() > kReportedTurn && game.User().IsAsked(); });

  app.TapAndSettle("DEBUG ▼");
  app.Tap("報告送信");
  app.WaitUntil([&] { return server.Count("History/InsertDefectReport") == 1; });
  const KyokuInit reported =
      StringFormat::Deserialize<KyokuInit>(server.Last("History/InsertDefectReport").Text("data"))
          .value();
  app.Tap("タイトル");
  app.WaitForScene("Title");

  // What the settings panel does with the pasted report, its last three moves held back.
  KyokuInit shortened = reported;
  std::vector<Command>& moves = shortened.reproductionData;
  ReserveCommandManager::ReserveCommandList().assign(moves.end() - kHeldBack, moves.end());
  moves.resize(moves.size() - kHeldBack);
  CommandDebugManager::SetActive(true);
  game.Resume(shortened);

  const std::vector<Command>& played = game.Engine().board.reproductionData;
  app.WaitFor("Add:3");
  EXPECT_EQ(played.size() + kHeldBack, reported.reproductionData.size());
  app.Screenshot("debug_table_command_debugger");
  app.Tap("全て送る");
  app.WaitUntil([&] { return played.size() == reported.reproductionData.size(); });
  EXPECT_EQ(played, reported.reproductionData);
  app.WaitFor("Add:0");

  // The table runs fast, and leaves the user alone, until feeding is stopped.
  app.Tap("全て送る");
  game.WaitForTurn();

  // At the user's turn each search writes to the log.
  app.TapAndSettle("DEBUG ▼");
  app.Tap("AI検証");
  app.Screenshot("debug_table_inspector");
  std::atomic<int> lines = 0;
  const LogListener count([&lines](LogLevel, std::string_view) { ++lines; });
  for (const std::string_view test :
       {"モンテカルロ", "モンテカルロ×10", "組める札", "評価探索", "最短分解"}) {
    const int before = lines;
    app.Tap(test);
    app.Step();
    EXPECT_GT(lines, before) << test;
  }
}

}  // namespace
}  // namespace diraraz
