/*
 * Shows the shared message, error, ban, loading and notice dialogs in a booted scene and checks
 * what a player can then see and tap. MenuScene holds a screen with a button and the
 * CommonDialogs, and whether that button can be tapped tells if a dialog blocks the scene. The
 * dialogs other than the notice are asked for by static calls, so these need a scene with
 * CommonDialogs in it, and one test leaves that scene to see what happens without.
 */
#include "foundation/dialogs/common_dialogs.h"

#include <gtest/gtest.h>

#include "foundation/dialogs/notification_dialog.h"
#include "support/driver.h"

namespace diraraz {
namespace {

struct MenuScene : Component {
  ui::Screen screen{"tests/kit/DialogSheet.qml"};
  CommonDialogs dialogs;
};

class CommonDialogsTest : public testing::Test {
 protected:
  Driver app_{{.boot = BootScene<MenuScene>}};
};

TEST_F(CommonDialogsTest, OnlyTheLatestMessageRunsItsAction) {
  std::string ran;
  InstantDialog::OpenMessage("最初のお知らせ", [&] { ran += "first"; });
  app_.Settle();
  // The second request takes the place of the first message, whose action is dropped: the text
  // ends as "second", not "firstsecond".
  InstantDialog::OpenError([&] { ran += "second"; });
  EXPECT_TRUE(app_.Sees("通信に失敗しました。"));
  app_.Screenshot("dialog_message");

  app_.Tap("閉じる");
  // The tap only starts the closing. The action runs once the dialog has gone.
  EXPECT_EQ(ran, "");
  app_.Settle();
  EXPECT_EQ(ran, "second");
}

TEST_F(CommonDialogsTest, AMessageLeadsToASceneWhichMayHaveNoDialogs) {
  Scenes::Register("Title", [] {});
  Loading::Open();
  InstantDialog::OpenMessage("部屋が見つかりません。", SceneName::Title);
  app_.Tap("閉じる");
  app_.WaitForScene("Title");

  for (const char* error : {"Instance == null", "Loadingがシーン上に"}) app_.AllowError(error);
  InstantDialog::OpenError();
  Loading::Close();
  EXPECT_EQ(app_.TimesLogged("Instance == null"), 1);
  EXPECT_EQ(app_.TimesLogged("Loadingがシーン上に"), 1);
}

TEST_F(CommonDialogsTest, ABanIsRoundedUpToMinutes) {
  for (const auto& [seconds, minutes] :
       {std::pair{-90, 1}, {0, 1}, {60, 1}, {61, 2}, {120, 2}, {121, 3}}) {
    InstantDialog::OpenPunishmentText(seconds);
    app_.Settle();
    EXPECT_TRUE(app_.Sees("ため、" + std::to_string(minutes) + "分間")) << seconds;
  }
  app_.Screenshot("dialog_ban");
}

TEST_F(CommonDialogsTest, LoadingBlocksUntilTheLastWaitEnds) {
  // This close has no open before it and must not count. Were the count to go to -1, two opens and
  // one close would bring it to 0 and free the button too early.
  Loading::Close();
  Loading::Open();
  Loading::Open();
  Loading::Close();
  EXPECT_FALSE(app_.CanTap("下のボタン"));
  app_.Wait(1);
  app_.Screenshot("dialog_loading");

  Loading::Close();
  EXPECT_TRUE(app_.CanTap("下のボタン"));
}

TEST_F(CommonDialogsTest, ANoticeFollowsEveryRequestAndBlocksNothing) {
  const ui::Screen screen("foundation/dialogs/NotificationDialog.qml");
  NotificationDialog notice(screen);
  notice.Open("７渡し", "前のお知らせ", "", false);
  notice.Close();
  // No frame passes between the two requests, so this one arrives while the first notice has
  // barely been asked for and must still win.
  notice.Open("カード交換",
              "渡すカードを" + NotificationDialog::YellowRich("２枚") + "選んでください", "0/2",
              true);
  app_.Settle();

  EXPECT_TRUE(app_.Sees("渡すカードを２枚選んでください"));
  EXPECT_TRUE(app_.CanTap("下のボタン"));
  app_.Screenshot("dialog_notification");
}

}  // namespace
}  // namespace diraraz
