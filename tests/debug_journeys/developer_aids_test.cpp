// A build with the developers' tools, played by pointer against the development server: the aids
// are there from the start, without a test turning them on.
#include <gmock/gmock.h>

#include "debug/diraraz_debug_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/settings/setting_manager.h"
#include "platform/sdk/local/desktop_notifications.h"
#include "session/stamps/stamp_record.h"
#include "support/single_game.h"
#include "support/test_server.h"
#include "support/title.h"

namespace diraraz {
namespace {

class DeveloperAidsJourney : public testing::Test {
 protected:
  // Has to be built before the game, which takes its launch options from it.
  TestServer server;
  SingleGame game{{.launch = server.Launch()}};
  Driver& app = game.app;
};

TEST_F(DeveloperAidsJourney, TheTablesPanelReportsAndChecksTheOlderPlacementList) {
  ASSERT_TRUE(DirarazDebugManager::DebugMode());
  game.Start();
  game.WaitForTurn();
  app.TapAndSettle("DEBUG ▼");
  app.Screenshot("debug_table_root");
  app.Tap("報告送信");
  app.WaitUntil([&] { return app.TimesLogged("Debug_DefectReport Success") == 1; });

  app.Tap("記録テスト");
  // The header carries the number of rows, so this waits for a whole list of three; the next check
  // reads the start of its first row.
  app.WaitUntil([&] { return app.TimesLogged("adList = AdDto[3]") == 1; });
  EXPECT_EQ(app.TimesLogged("\tAdDto\n\t\tid = 1\n\t\tplatform = 3\n"), 1);
}

TEST_F(DeveloperAidsJourney, TheShopAddsToTheUnlockCounts) {
  app.WaitFor("スタンプ");
  app.Tap("スタンプ");
  app.Settle();
  app.TapAndSettle("はじめる");
  app.Screenshot("debug_stamp_shop");
  // Taken before the taps, so logins counted earlier do not matter: the two buttons add 10 and 1,
  // which makes 11 more.
  const int logins = StampRecord::GetKey(0, StampRecordType::LoginCount);
  app.Tap("記録+10");
  app.Tap("記録+1");
  EXPECT_EQ(StampRecord::GetKey(0, StampRecordType::LoginCount), logins + 11);
  // The same taps also raise a second record, which starts from nothing and so stands at exactly
  // 11.
  EXPECT_EQ(StampRecord::GetKey(1, StampRecordType::Max), 11);
}

TEST(DeveloperAidsReminders, TheRequestOffersSampleReminders) {
  Driver app;
  ReachQuietTitle(app);
  // One below the value that stands for having asked, so the title puts its request again after
  // the restart. The first visit is over by now, and with it the title's earlier pop-ups.
  SaveData::NotificationDialogFlag.Set(SaveData::kNotificationAsked - 1);
  app.Restart();
  app.WaitFor("通知を受け取りますか？");
  app.Settle();
  app.Screenshot("debug_title_reminders");
  // The samples need reminders on, which the dialog would switch.
  SettingManager::Toggle(SettingType::LocalNotification);
  app.Tap("通知テスト");
  const std::vector<Notification>& planned = DesktopNotifications::Get().Scheduled();
  // Stops the test here when the list is short, as the next line reads its first entry.
  ASSERT_EQ(planned.size(), 3u);
  EXPECT_EQ(planned[0].title, "testTitle");
}

}  // namespace
}  // namespace diraraz
