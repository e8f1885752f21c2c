#include <gmock/gmock.h>

#include "foundation/save/save_data.h"
#include "lobby/home/fake_lobby_room.h"
#include "lobby/home/lobby_state.h"
#include "platform/scene/scenes.h"
#include "server/user_custom.h"
#include "support/test_server.h"
#include "support/title.h"
#include "table/table_mode.h"

namespace diraraz {
namespace {

constexpr double kDialog = 0.5;

class OnlineHomeTest : public testing::Test {
 protected:
  OnlineHomeTest() { ReachQuietTitle(app); }

  // From the title's tile to the home, past the announcement of the day's free coins.
  void EnterHome() {
    room = FakeLobbyRoom::Install();
    app.TapAndSettle("オンライン");
    app.WaitForScene("OnlineHome");
    app.WaitFor("フリーコイン獲得");
  }

  void Named(std::string name) {
    SaveData::UserName.Set(name);
    server.EditAccount(UserCustom::GenerateId(),
                       [&](devserver::Account& account) { account.user.name = name; });
  }

  TestServer server;
  Driver app{{.launch = server.Launch()}};
  std::shared_ptr<FakeLobbyRoom> room;
};

TEST_F(OnlineHomeTest, AFreshPlayerNamesThemselvesAndPlaysWithAFreeCoin) {
  EnterHome();
  app.Screenshot("online_home_free_coins");
  app.TapAndSettle("OK");
  app.Screenshot("online_home");
  EXPECT_TRUE(app.Sees("3/3"));

  app.TapAndSettle("フリーコインで参加");
  app.WaitFor("ゲーム中で使用する名前を入力してください");
  app.TapNamed("nameChengeInputField");
  app.Type("ゆうき");
  app.TapAndSettle("決定");
  app.TapAndSettle("閉じる");
  app.WaitUntil([&] { return std::ranges::count(room->calls, "Join") == 1; });
  EXPECT_EQ(room->roomType, RoomType::d);
  EXPECT_EQ(LobbyState::Get().UseCoin, 0);

  room->Seat("room-1", 0, "ゆうき");
  room->Members({Seated(0, "ゆうき")}, 0);
  app.Settle();
  app.Screenshot("online_home_matching");
  EXPECT_TRUE(app.Sees("1/4"));
  EXPECT_TRUE(app.Sees("メンバーを待っています"));

  room->Members({Seated(0, "ゆうき"), Seated(1, "<b>あおい</b>")}, 2);
  app.Step();
  app.Screenshot("online_home_table_complete");
  EXPECT_TRUE(app.Sees("2/4"));
  EXPECT_TRUE(app.Sees("メンバーが集まりました"));
  EXPECT_TRUE(app.Sees("<b>あおい</b>"));
  EXPECT_FALSE(app.CanTap("キャンセル"));

  app.WaitForScene("Game", 5);
  EXPECT_TRUE(TableMode::OnlineMode());
  EXPECT_EQ(SaveData::RoomIdSave.Get(), "room-1");
}

}  // namespace
}  // namespace diraraz
