/*
 * Taps through the title screen against a test server and checks where the online and friend
 * entries lead. The server is looked at twice: when the title is visited, and again by the gate at
 * the tap. Tests therefore edit the server before revisiting the title, or while it stands,
 * depending on which look they are after.
 */
#include <gmock/gmock.h>

#include "foundation/save/save_data.h"
#include "lobby/gate/online_maintenance_dialog.h"
#include "support/opened_links.h"
#include "support/test_server.h"
#include "support/title.h"

namespace diraraz {
namespace {

using devserver::Content;

constexpr char kStatus[] = "Online/GetManagerList";

class OnlineEntryTest : public testing::Test {
 protected:
  OnlineEntryTest() {
    // Must come before the title is reached, since an entry found shut at the visit stays shut.
    server.Edit([](Content& content) { content.OpenOnline(); });
    ReachQuietTitle(app);
  }

  // Registers empty scenes, enough for Scenes::Current to name the home that was entered.
  static void ProvideHomes() {
    Scenes::Register("OnlineHome", [] {});
    Scenes::Register("FriendHome", [] {});
  }

  // Declared before app, whose launch settings come from it.
  TestServer server;
  Driver app{{.launch = server.Launch()}};
};

TEST_F(OnlineEntryTest, EachEntryLeadsToItsHome) {
  app.Screenshot("title");
  ProvideHomes();
  app.TapAndSettle("フレンド");
  EXPECT_EQ(Scenes::Current(), "FriendHome");
  RevisitTitle(app);
  app.TapAndSettle("オンライン");
  EXPECT_EQ(Scenes::Current(), "OnlineHome");
}

TEST_F(OnlineEntryTest, TheGateGoesByTheStatusAtTheTap) {
  ProvideHomes();
  const OpenedLinks links;
  // Taps the entry, expects the notice and closes it. That the entry can be tapped again at the
  // end shows that no dialog is left over it, so the next case can start from the title.
  const auto expectTurnedAway = [&](const char* entry, const char* text, const char* button,
                                    bool linkFails = false) {
    app.TapAndSettle(entry);
    EXPECT_TRUE(app.Sees(text)) << text;
    app.TapAndSettle(button);
    if (linkFails) {
      EXPECT_TRUE(app.Sees("ページを開けません")) << "the page that did not open is told of";
      app.TapAndSettle("閉じる");
    }
    EXPECT_TRUE(app.CanTap(entry)) << text;
  };

  server.Edit([](Content& content) { content.StartMaintenance("15時に終了します。"); });
  expectTurnedAway("フレンド", "15時に終了します。", "閉じる");
  server.Edit([](Content& content) { content.status = {}; });
  expectTurnedAway("オンライン", "ご利用いただけません", "閉じる");

  app.AllowError("Cannot open file:");
  // The file link is not opened and a second notice says so; the https link is, and it is the one
  // that links records. The link's first letter tells the cases apart.
  for (const char* link : {"file:///etc/passwd", "https://store.example/new"}) {
    server.Edit(
        [&](Content& content) { content.RequireVersion("99.0", "更新が必要です。", link); });
    expectTurnedAway("オンライン", "更新が必要です。", "更新ページを開く", link[0] == 'f');
  }
  EXPECT_THAT(links.All(), testing::ElementsAre("https://store.example/new"));

  app.AllowError(kStatus);
  server.Script(kStatus, Fault::Http500);
  expectTurnedAway("オンライン", "通信エラー", "閉じる");
}

TEST_F(OnlineEntryTest, AHomesGateShutsASleepingStageAndLeadsAway) {
  ProvideHomes();
  server.Edit([](Content& content) { content.Sleep(60, "朝までお休みです。"); });
  app.TapAndSettle("オンライン");  // Online play as a whole never sleeps.
  ASSERT_EQ(Scenes::Current(), "OnlineHome");

  const ui::Screen view("lobby/gate/OnlineMaintenanceDialog.qml");
  OnlineMaintenanceDialog gate(view, SceneName::Title);
  // The stage sleeps, so play must not run; closing the notice leads to the scene given to the
  // gate.
  const auto play = [] { ADD_FAILURE(); };
  gate.CheckAndPlay({}, play, DateType::Middle);
  app.WaitFor("朝までお休みです。");
  app.TapAndSettle("閉じる");
  EXPECT_EQ(Scenes::Current(), "Title");
}

TEST_F(OnlineEntryTest, AnEntryThatWasOffAtTheVisitStaysOff) {
  ProvideHomes();
  server.Edit([](Content& content) {
    content.StartMaintenance("ただいまメンテナンス中です。\n15:00 に終了する予定です。");
  });
  RevisitTitle(app);
  app.Screenshot("title_maintenance");
  app.TapAndSettle("オンライン");
  app.Screenshot("title_gate_maintenance");
  app.TapAndSettle("閉じる");

  // Opening the server without revisiting the title is not enough: the entry keeps the state found
  // at the visit, whatever the status is at the tap.
  server.Edit([](Content& content) { content.OpenOnline(); });
  app.TapAndSettle("オンライン");
  EXPECT_EQ(Scenes::Current(), "Title");
}

TEST_F(OnlineEntryTest, WithoutTheConfigurationATapVisitsTheTitleAgain) {
  ProvideHomes();
  app.AllowError("General/GetGeneralList");
  server.Script("General/GetGeneralList", Fault::Http500);
  RevisitTitle(app);
  // The server answers again before the tap. The first tap finds no configuration and loads the
  // title anew; the second one enters.
  server.Script("General/GetGeneralList", Fault::None);

  app.TapAndSettle("オンライン");
  EXPECT_EQ(Scenes::Current(), "Title");
  app.TapAndSettle("オンライン");
  EXPECT_EQ(Scenes::Current(), "OnlineHome");
}

TEST_F(OnlineEntryTest, AnInterruptedGameIsOfferedAtTheVisitAndAgainAtTheEntry) {
  ProvideHomes();
  // These values stand for an interrupted game. Entering the empty home does not clear them, so
  // the second visit offers the game again.
  SaveData::RoomIdSave.Set("room");
  SaveData::LastOnlinePlayFrag.Set(true);
  SaveData::ReproductionLocalData.Set("game");
  server.Edit([](Content& content) {
    content.status.mstManagerList[1].band_text = "12月26日は10戦でもう一回！";
  });
  RevisitTitle(app);
  app.Screenshot("title_online_resume");
  app.TapAndSettle("復帰する");
  EXPECT_EQ(Scenes::Current(), "FriendHome");

  RevisitTitle(app);
  app.TapAndSettle("あとで");
  app.Screenshot("title_marks");
  EXPECT_TRUE(app.Find("friend").Child("attention").IsShown());
  app.TapAndSettle("オンライン");
  EXPECT_EQ(Scenes::Current(), "Title");
  // The offer made at the visit led to FriendHome; here it leads to the home of the tapped entry.
  app.TapAndSettle("復帰する");
  EXPECT_EQ(Scenes::Current(), "OnlineHome");
}

}  // namespace
}  // namespace diraraz
