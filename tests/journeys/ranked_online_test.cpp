// A fresh player's way from the title into a ranked game, against the room hub of the development
// server over real gRPC.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "foundation/save/save_data.h"
#include "lobby/home/lobby_state.h"
#include "platform/os/settings.h"
#include "platform/scene/scenes.h"
#include "support/test_server.h"
#include "support/title.h"
#include "table/table_mode.h"

namespace diraraz {
namespace {

TEST(RankedOnline, AFreshPlayerIsNamedSeesTheStageAndAFreeCoinAndIsSeated) {
  TestServer server;
  server.Hub().Configure([](devserver::HubOptions& options) {
    options.timeScale = 0.05;
    options.matchingSeconds = 2;
  });
  Driver app{{.launch = server.Launch()}};
  Settings::Override("hub/port", fmt::format("{}", server.HubPort()));
  ReachQuietTitle(app);

  app.TapAndSettle("オンライン");
  app.WaitForScene("OnlineHome");
  app.WaitFor("フリーコイン獲得");
  app.TapAndSettle("OK");
  EXPECT_TRUE(app.Sees("3/3"));
  EXPECT_TRUE(app.Sees(LobbyState::Get().GetNowRoom(RoomType::d)->name)) << "this stage's room";

  app.TapAndSettle("フリーコインで参加");
  app.WaitFor("ゲーム中で使用する名前を入力してください");
  app.TapNamed("nameChengeInputField");
  app.Type("はじめ");
  app.TapAndSettle("決定");
  app.TapAndSettle("閉じる");
  WaitInRealTime(
      app, [&] { return app.Sees("1/4"); }, 10);
  app.Screenshot("ranked_online_matching");
  WaitInRealTime(
      app, [&] { return app.Sees("メンバーが集まりました"); }, 10);
  EXPECT_TRUE(app.Sees(" ＣＰＵを追加して始めます"));
  app.WaitForScene("Game", 5);
  EXPECT_TRUE(TableMode::OnlineMode());
  EXPECT_FALSE(SaveData::RoomIdSave.Get().empty());
  EXPECT_EQ(SaveData::UserName.Get(), "はじめ");
}

}  // namespace
}  // namespace diraraz
