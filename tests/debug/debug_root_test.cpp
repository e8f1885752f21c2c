/*
 * Checks the debug root that a table builds when debug mode is on: its absence with the switch
 * off, the defect report it sends, and its sample result. The tests drive the real menu buttons
 * and look at the effects on a test server, in the log and in the engine. The root lives and dies
 * with its table, so Root may be called only between the start of a game and the return to the
 * title.
 */
#include <gmock/gmock.h>

#include "base/string_format.h"
#include "debug/diraraz_debug_manager.h"
#include "platform/os/device.h"
#include "server/user_custom.h"
#include "shell/start_game.h"
#include "support/single_game.h"
#include "support/test_server.h"

namespace diraraz {
namespace {

constexpr const char* kAction = "History/InsertDefectReport";

// The launch settings come from the server, so the tests create it before the game and destroy it
// after.
DriverOptions WithDebugMode(const TestServer& server) {
  return {.boot =
              [] {
                DirarazDebugManager::SetDebugMode(true);
                StartGame();
              },
          .launch = server.Launch()};
}

DirarazDebugManager& Root() { return *DirarazDebugManager::Instance(); }

TEST(DebugRoot, WithTheSwitchOffTheTableBuildsNone) {
  SingleGame game{{.boot = [] {
    DirarazDebugManager::SetDebugMode(false);
    StartGame();
  }}};
  game.Start();
  EXPECT_FALSE(game.app.Sees("DEBUG"));
  EXPECT_FALSE(DirarazDebugManager::Instance());
}

TEST(DebugRoot, ItsReportCarriesTheRoundAndTheInstanceEndsWithTheTable) {
  TestServer server;
  SingleGame game{WithDebugMode(server)};
  Driver& app = game.app;
  game.Start();
  EXPECT_EQ(Root().Director(), &game.Director());
  // Waiting until the user is asked keeps the round still, so the turn in the report can be
  // compared with the live one afterwards.
  game.PlayUntil([&] { return game.Engine().Turn() > 6 && game.User().IsAsked(); });

  app.TapAndSettle("DEBUG ▼");
  app.Screenshot("table_debug_root");
  app.TapAndSettle("報告送信");
  app.WaitUntil([&] { return server.Count(kAction) == 1; });
  const TestServer::Request report = server.Last(kAction);
  EXPECT_EQ(report.Text("generateId"), UserCustom::GenerateId());
  EXPECT_EQ(report.Text("ver"), Device::AppVersion());
  EXPECT_EQ(report.Text("description"), "");
  // The report must be enough to rebuild the round by itself, without anything from the running
  // table.
  GM replayed(StringFormat::Deserialize<KyokuInit>(report.Text("data")).value(), Random(1));
  ASSERT_TRUE(replayed.Replay());
  EXPECT_EQ(replayed.Turn(), game.Engine().Turn());
  app.WaitUntil([&] { return app.TimesLogged("Debug_DefectReport Success") == 1; });

  // A refused report leaves only the client's own line.
  server.Script(kAction, Fault::ErrorText);
  app.AllowError(kAction);
  app.TapAndSettle("報告送信");
  app.WaitUntil([&] { return server.Count(kAction) == 2; });
  // Leaves time for a wrong success line to appear before the count is checked.
  app.Wait(1);
  EXPECT_EQ(app.TimesLogged("Debug_DefectReport Success"), 1);

  app.Tap("タイトル");
  app.WaitForScene("Title");
  EXPECT_FALSE(DirarazDebugManager::Instance());
}

TEST(DebugRoot, ItsSampleResultEndsTheRoundWithFourRows) {
  TestServer server;
  SingleGame game{WithDebugMode(server)};
  game.Start();
  game.app.TapAndSettle("DEBUG ▼");
  game.app.Tap("仮リザルト");
  // Ids start at 0, so id 3 belongs to the fourth row.
  game.app.WaitFor("id 3");
  EXPECT_TRUE(game.Engine().gameEnd);
  EXPECT_TRUE(TableMode::BonusMode());
}

}  // namespace
}  // namespace diraraz
