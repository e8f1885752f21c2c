/*
 * Plays the dialog that changes the player's name against a canned server, from typing through the
 * word check and the request to the stored name and the label that shows it. The fixture boots a
 * scene with the dialog and sets a reply that counts as success; a test then opens the dialog and
 * reads the requests, the saved name and how often the caller was continued.
 */
#include "records/name/name_chenge_dialog.h"

#include <gmock/gmock.h>

#include "base/hex.h"
#include "foundation/dialogs/common_dialogs.h"
#include "foundation/save/save_data.h"
#include "platform/os/device.h"
#include "server/user_custom.h"
#include "support/canned_server.h"
#include "support/driver.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kPath[] = "/Android/Online/UpdateUserName";
constexpr double kAnimation = 1;

class NameScene : public Component {
 public:
  // Members are built in order before this body runs; the dialog takes its node from the view, so
  // the view must come first.
  NameScene() { dialog_.AddUserNameText(view_.Label("userName")); }

 private:
  ui::Screen view_{"tests/records/NameScene.qml"};
  CommonDialogs dialogs_;
  NameChengeDialog dialog_{view_.Child("nameDialog")};
};

class NameChengeDialogTest : public testing::Test {
 protected:
  NameChengeDialogTest() {
    UserCustom::SetGenerateId("me");
    server.Answer(kPath, FromHex("91 C0"));
  }

  void Open(bool closeAble = true, bool requestRename = false) {
    Dialog().OpenInputDialog([this] { ++continued; }, closeAble, requestRename);
    app.Wait(kAnimation);
  }

  // Closes the frontmost dialog directly instead of sending a key.
  void PressBackKey() {
    DialogOpenClose::CloseFrontmost();
    app.Wait(kAnimation);
  }

  static NameChengeDialog& Dialog() { return *NameChengeDialog::Instance(); }
  std::string ShownName() const { return ui::Label(app.Find("userName")).Text(); }

  Driver app{{.boot = BootScene<NameScene>}};
  CannedServer server;
  int continued = 0;
};

TEST_F(NameChengeDialogTest, AnAcceptedNameIsStoredAsTypedAndThePlayerGoesOn) {
  EXPECT_EQ(ShownName(), "ゲスト");
  Open();
  app.Screenshot("name_empty");
  app.Tap("決定");
  app.TapNamed("nameChengeInputField");
  app.Type(" あ&b");
  app.Screenshot("name_input");
  app.Tap("決定");
  app.Wait(kAnimation);
  app.Screenshot("name_success");

  // The tap with an empty field sent nothing, so this is the single request. The ampersand goes
  // out as %26, or it would split the form's fields.
  EXPECT_THAT(server.Requests(),
              ElementsAre(std::string(kPath) + " generateId=me&name=%20%E3%81%82%26b&ver=" +
                          Device::AppVersion() + "&platform=0"));
  EXPECT_EQ(SaveData::UserName.Get(), " あ&b");
  EXPECT_EQ(ShownName(), " あ&b");
  EXPECT_FALSE(Dialog().IsInputDialogOpen());
  // The caller goes on when the success message is closed, not when the name is stored.
  EXPECT_EQ(continued, 0);
  PressBackKey();
  EXPECT_EQ(continued, 1);
}

TEST_F(NameChengeDialogTest, ABannedWordIsRefusedWithoutARequest) {
  Open();
  app.Type("大富豪");
  app.PressEnter();
  app.Wait(kAnimation);
  EXPECT_TRUE(app.Sees("使用できない名前"));
  app.Screenshot("name_refused");

  // The first press closes the refusal and leaves the input usable; the second closes the input.
  PressBackKey();
  EXPECT_TRUE(app.CanTap("決定"));
  PressBackKey();
  EXPECT_FALSE(Dialog().IsInputDialogOpen());
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(NameChengeDialogTest, ANameThatWouldTurnOrBreakTheTextAroundItIsRefused) {
  // The direction override and the isolates could reorder neighbouring text; the others are
  // control characters, line breaks among them.
  for (const char* name : {"\u202Eたろう", "た\nろう", "た\aろう", "た\x1Bろう", "た\u0085ろう",
                           "た\u2066ろう\u2069"}) {
    Open();
    // Clears what an earlier round may have left in the field.
    app.EraseText();
    app.Type(name);
    app.PressEnter();
    app.Wait(kAnimation);
    EXPECT_TRUE(app.Sees("使用できない名前")) << name;
    PressBackKey();
    PressBackKey();
  }
  EXPECT_THAT(server.Requests(), IsEmpty());
  EXPECT_EQ(SaveData::UserName.Get(), "");
}

TEST_F(NameChengeDialogTest, AForcedRenameHasNoWayOutButAFailure) {
  app.AllowError("ResponseCode:500");
  server.Answer(kPath, "", 500);
  SaveData::UserName.Set("あいうえおかきくけ");
  // requestRename outweighs closeAble: no close button can be tapped, and the back key leaves the
  // input open.
  Open(/*closeAble=*/true, /*requestRename=*/true);
  // Nine characters are stored and the field holds ten, so only the first of these two is taken.
  app.Type("こさ");
  EXPECT_TRUE(app.Sees("ユーザー名が不適切なため"));
  EXPECT_EQ(ui::TextField(app.Find("nameChengeInputField")).Text(), "あいうえおかきくけこ");
  EXPECT_FALSE(app.CanTap("閉じる"));
  app.Screenshot("name_forced");
  PressBackKey();

  app.Tap("決定");
  app.Wait(kAnimation);
  EXPECT_TRUE(app.Sees("名前を変更できませんでした"));
  app.Screenshot("name_failure");
  app.Tap("閉じる");
  // Closing the failure message closes the input with it, and the caller is not continued.
  EXPECT_FALSE(Dialog().IsInputDialogOpen());
  EXPECT_EQ(SaveData::UserName.Get(), "あいうえおかきくけ");
  EXPECT_EQ(continued, 0);
}

TEST_F(NameChengeDialogTest, ANameIsSentOnceAndStoredEvenAfterTheSceneHasGone) {
  server.Hold();
  app.AllowLag(true);
  Open();
  app.Type("はな");
  app.PressEnter();
  // The answer is still held back, so this second Enter must not send the name again.
  app.PressEnter();
  EXPECT_FALSE(app.CanTap("決定"));
  Scenes::Load("Test");
  app.Step(2);

  server.Release();
  app.AllowLag(false);
  app.Wait(kAnimation);
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(SaveData::UserName.Get(), "はな");
  EXPECT_FALSE(app.Sees("名前を変更しました"));
}

}  // namespace
}  // namespace diraraz
