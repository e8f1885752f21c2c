/*
 * Drives the settings dialog by tapping its labels and checks what reaches the screen, the server
 * and the save data. The booted scene owns the dialog and the card picker, and the fixture finds
 * both through the scene's singleton. The deletion tests put a canned server in place before the
 * confirming tap, then read back its requests or the saved flags.
 */
#include "server/settings/setting_dialog.h"

#include <gmock/gmock.h>

#include "foundation/dialogs/common_dialogs.h"
#include "foundation/save/save_data.h"
#include "foundation/settings/card_design_manager.h"
#include "server/user_custom.h"
#include "support/canned_server.h"
#include "support/driver.h"

namespace diraraz {
namespace {

using namespace SettingManager;

constexpr char kDeletePath[] = "/Android/User/UpdateUserDeleteRequest";

struct SettingsScene : Component, Singleton<SettingsScene> {
  SettingsScene() : Singleton(this) {}

  ui::Node place = ui::Stage::GetLayer(ui::Layer::Scene);
  CommonDialogs dialogs;
  SettingDialog settings{place, SettingDialog::Host::Title};
  CardDesignManager picker{place};
};

class SettingDialogTest : public testing::Test {
 protected:
  // The driver is a member and so is already up when this body runs. The two scenes are registered
  // empty, as the tests only wait for their names.
  SettingDialogTest() {
    for (const char* scene : {"Title", "AccountRemove"}) Scenes::Register(scene, [] {});
    UserCustom::SetGenerateId("id7");
  }

  static SettingDialog& Dialog() { return SettingsScene::Instance()->settings; }

  void Open() {
    Dialog().Open();
    app.Settle();
  }

  void Screenshot(std::string_view name) {
    app.Settle();
    app.Screenshot(name);
  }

  // Returns right after the confirming tap, so the server's answer must be scripted before the
  // call and the outcome awaited after it.
  void AskForDeletion() {
    Open();
    app.Tap("アカウント削除");
    Screenshot("settings_delete");
    app.Tap("削除する");
  }

  Driver app{{.boot = BootScene<SettingsScene>}};
};

TEST_F(SettingDialogTest, ShowsOnlyTheEntriesThatLeadSomewhere) {
  int opened = 0;
  Dialog().SetAction(SettingEntry::Faq, [&] { ++opened; });
  Open();
  app.Tap("よくある質問");
  EXPECT_EQ(opened, 1);
  // Only Faq was given an action, so these four rows must be missing.
  for (const char* text : {"名前変更", "振動", "通知", "タイトルへ戻る"})
    EXPECT_FALSE(app.Sees(text)) << text;
}

TEST_F(SettingDialogTest, TheReminderRowFollowsWhatItsActionDecides) {
  Dialog().SetAction(SettingEntry::Reminders, [] {});
  Open();
  const ui::Button button = app.Find("reminders").Button("button");
  // The row's action is empty, so the tap must leave the label alone. Only the change of the
  // setting turns it, and the open dialog follows without being reopened.
  app.Tap(button);
  EXPECT_EQ(button.GetText("text"), "ＯＦＦ");
  Toggle(SettingType::LocalNotification);
  EXPECT_EQ(button.GetText("text"), "ＯＮ");
}

TEST_F(SettingDialogTest, TheTutorialNoticeIsShownOnce) {
  SaveData::TutorialGuidanceNoFrag.Set(2);
  Dialog().SetAction(SettingEntry::Tutorial, [] {});
  Open();
  EXPECT_TRUE(app.Sees("いつでもここから"));
  Screenshot("settings_tutorial_notice");

  app.TapAndSettle("戻る");
  Open();
  EXPECT_FALSE(app.Sees("いつでもここから"));
}

TEST_F(SettingDialogTest, TheResetRestoresTheDefaultsAndReturnsToTheTitle) {
  // Moved off its default first, so that the last check can tell a real reset from a setting that
  // never changed.
  SetKey(SettingType::Se, kOff);
  Open();
  app.Tap("設定を初期化");
  Screenshot("settings_reset");
  app.Tap("初期化する");
  app.WaitForScene("Title");
  EXPECT_TRUE(GetKeyBool(SettingType::Se));
}

TEST_F(SettingDialogTest, ThePickerOffersItselfOnceAfterTheFirstRound) {
  const auto opens = [this] {
    Scenes::Load("Test");
    app.Step();
    SettingsScene::Instance()->picker.OpenIfGuidanceIsDue();
    app.Step();
    return app.Sees("カードデザイン");
  };
  // Nothing is due before the first check. That check makes the picker due, and once it has been
  // shown a second check must not bring it back.
  EXPECT_FALSE(opens());
  CardDesignManager::CardDesignGuidanceFragCheck();
  EXPECT_TRUE(opens());
  CardDesignManager::CardDesignGuidanceFragCheck();
  EXPECT_FALSE(opens());

  // With a card back already chosen the picker stays shut, yet the flag still moves from 1 to 2.
  SaveData::CardDesignGuidanceFrag.Set(1);
  SetKey(SettingType::CardBack, 2);
  EXPECT_FALSE(opens());
  EXPECT_EQ(SaveData::CardDesignGuidanceFrag.Get(), 2);
}

TEST_F(SettingDialogTest, AnAcceptedDeletionLeadsOutOfTheGame) {
  CannedServer server;
  server.Answer(kDeletePath, "\x91\xa0");
  AskForDeletion();
  app.WaitFor("受け付けました");
  Screenshot("settings_delete_complete");
  EXPECT_THAT(server.Requests(),
              testing::ElementsAre(std::string(kDeletePath) + " generate_id=id7"));
  app.Tap("ＯＫ");
  app.WaitForScene("AccountRemove");
}

TEST_F(SettingDialogTest, ADeletionIsRecordedAfterTheSceneHasGone) {
  CannedServer server;
  server.Answer(kDeletePath, "\x91\xa0");
  Open();
  app.Tap("アカウント削除");
  // From here a click loads the title, so the confirming tap both sends the request and takes the
  // dialog's scene away. Subscribing earlier would have let the first tap end the scene.
  ui::Stage::ButtonClicked().Subscribe(Owner::App(), [] { Scenes::Load("Title"); });
  app.AllowLag(true);
  app.Tap("削除する");
  app.AllowLag(false);
  app.WaitUntil([] { return SaveData::AccountDeleteRequest.Get() == 1; });
  EXPECT_EQ(SaveData::AccountRemoveRequestGenerateId.Get(), "id7");
}

TEST_F(SettingDialogTest, AFailedDeletionStoresNothingAndRunsNoEarlierAction) {
  int earlierActions = 0;
  // This dialog's action runs once, on its own close. Were it kept, closing the failure dialog
  // below would run it again and make the count 2.
  InstantDialog::OpenError([&] { ++earlierActions; });
  app.Tap("閉じる");

  CannedServer server;
  server.Answer(kDeletePath, "\x91\xa2no");
  app.AllowError("UpdateUserDeleteRequest");
  AskForDeletion();
  app.WaitFor("通信失敗しました");
  app.TapAndSettle("閉じる");
  EXPECT_EQ(earlierActions, 1);
  EXPECT_TRUE(app.CanTap("アカウント削除"));
  EXPECT_EQ(SaveData::AccountDeleteRequest.Get(), 0);
}

}  // namespace
}  // namespace diraraz
