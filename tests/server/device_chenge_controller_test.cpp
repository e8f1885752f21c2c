/*
 * Plays through moving an account to another device by tapping the real screens. Both ways begin
 * with an upload of the local data, and only after its success does a second request follow, to
 * issue a code with its password or to redeem one. A redeemed code replaces the player's data,
 * here visible in the name that turns from "mine" to "heir", and leads back to the title for a new
 * login. Failures must leave the name alone.
 */
#include <gmock/gmock.h>

#include "foundation/save/save_data.h"
#include "foundation/scenes/title_requests.h"
#include "platform/os/clipboard.h"
#include "server/server_screens_test.h"
#include "session/stamps/stamp_shop_state.h"
#include "support/wire.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr char kUpload[] = "Save/SetUserSave";
constexpr char kCreate[] = "Device/CreateChangeCode";
constexpr char kExecute[] = "Device/ExecuteDeviceChange";

// The inner record is a save whose fourth field is the name. An `errorCode` of 0 lets it take
// effect; the tests use 1 to 7 as refusals.
std::string Redeemed(int errorCode) {
  return Wire{kNil, kNil, kNil, kNil, false, errorCode, Wire{"", "", "", "heir"}}.bytes;
}

class DeviceChengeControllerTest : public ServerScreensTest {
 protected:
  DeviceChengeControllerTest() {
    SaveData::UserName.Set("mine");
    app.Tap("takeover");
  }

  // Enter moves on from the code to the password, so the second text needs no tap of its own.
  void EnterCode(std::string_view code, std::string_view password) {
    app.Tap("引き継ぎコードを入力");
    app.TapNamed("takeOverCode");
    app.Type(code);
    app.PressEnter();
    app.Type(password);
  }

  // Closes the message again, so that a test can go straight on to its next attempt.
  void ExpectMessage(std::string_view title, std::string_view text) {
    app.Settle();
    EXPECT_TRUE(app.Sees(title)) << title;
    EXPECT_TRUE(app.Sees(text)) << text;
    app.TapAndSettle("ＯＫ");
    EXPECT_EQ(SaveData::UserName.Get(), "mine");
  }
};

TEST_F(DeviceChengeControllerTest, AnIssuedCodeCanBeCopiedAndPasted) {
  server.Answer(kCreate, Wire{kNil, "CODE", "SECRET", "tomorrow"}.bytes);
  app.Tap("引き継ぎコードを発行");
  app.WaitFor("tomorrow");
  // The data must be on the server before a code for them is issued.
  EXPECT_EQ(server.Requests().front().action, kUpload);
  EXPECT_THAT(server.Last(kCreate).fields, ElementsAre(Pair("generate_id", "me")));
  app.TapNamed("serialButton");
  EXPECT_EQ(Clipboard::Text(), "SECRET");
  // Copied last, so that the clipboard holds the code when the entry dialog opens. There the
  // buttons of the same names paste instead of copy.
  app.TapNamed("codeButton");
  app.Tap("閉じる");

  app.Tap("引き継ぎコードを入力");
  app.TapNamed("codeButton");
  EXPECT_FALSE(app.CanTap("引き継ぐ")) << "the password is missing";
  // The blanks around a pasted text must be gone by the time it is sent, as the expected password
  // shows.
  Clipboard::SetText(" SECRET\n");
  app.TapNamed("serialButton");
  app.TapAndSettle("引き継ぐ");
  EXPECT_THAT(
      server.Last(kExecute).fields,
      ElementsAre(Pair("generate_id", "me"), Pair("name", "CODE"), Pair("password", "SECRET")));
  EXPECT_EQ(app.TimesLogged("SECRET"), 0);
}

TEST_F(DeviceChengeControllerTest, AFailedUploadEndsEitherSequenceAndAFailedIssueIsSilent) {
  app.AllowError("/Android/");
  server.Script(kUpload, Fault::Http500);
  app.Tap("引き継ぎコードを発行");
  ExpectMessage("通信エラー", "通信に失敗しました");
  EXPECT_EQ(server.Count(kCreate), 0);

  server.Script(kUpload, Fault::None);
  server.Script(kCreate, Fault::CutRecord);
  app.TapAndSettle("引き継ぎコードを発行");
  // No message covers the button: a failed issue, unlike a failed upload, just ends.
  EXPECT_TRUE(app.CanTap("引き継ぎコードを発行"));

  server.Script(kUpload, Fault::Nil);
  EnterCode("c", "p");
  app.Tap("引き継ぐ");
  ExpectMessage("通信エラー", "通信に失敗しました");
  EXPECT_EQ(server.Count(kExecute), 0);
}

TEST_F(DeviceChengeControllerTest, ARefusedOrFailedRedeemIsExplainedAndChangesNothing) {
  EnterCode("c", "p");
  int errorCode = 0;
  for (const char* text :
       {"無効な引き継ぎコードです", "有効期限が過ぎています", "引き継ぎデータが特定できません",
        "引き継ぎ先が同じデータです", "最新のバージョンに更新してください",
        "アカウント削除申請中のため\n引き継ぎできません", "通信に失敗しました"}) {
    // Codes 1 to 6 have texts of their own, and 7 gets the general one that failed requests show
    // below.
    server.Answer(kExecute, Redeemed(++errorCode));
    app.Tap("引き継ぐ");
    ExpectMessage("引き継ぎ失敗", text);
  }

  app.AllowError(kExecute);
  for (const Fault fault : kBadAnswers) {
    server.Script(kExecute, fault);
    app.Tap("引き継ぐ");
    ExpectMessage("引き継ぎ失敗", "通信に失敗しました");
  }
  EXPECT_EQ(server.Count("Device/SetRestoreZero"), 0);
}

TEST_F(DeviceChengeControllerTest, DoubleClicksRedeemOnceAndReloadTheTitleOnce) {
  server.Answer(kExecute, Redeemed(0));
  EnterCode("c", "p");
  // Taken before the first tap, because the second must hit the same spot whatever the screen has
  // become by then.
  const Vec2 redeem = app.Find("redeem").CanvasPosition();
  Stall(kUpload, [&] { app.TapAt(redeem); });
  app.TapAt(redeem);
  Resume(kUpload);
  EXPECT_EQ(server.Count(kExecute), 1);
  EXPECT_EQ(SaveData::UserName.Get(), "heir");

  int reloads = 0;
  Scenes::Changed().Subscribe(Owner::App(), [&] { ++reloads; });
  // Escape must not close the success message, since the way on leads through its button.
  app.PressEscape();
  app.Settle();
  EXPECT_TRUE(app.Sees("引き継ぎ成功"));
  app.Tap("ＯＫ");
  // Long enough for a second click to land while the reload is on its way, and it must not start
  // another.
  app.Wait(0.3);
  app.Tap("ＯＫ");
  app.Wait(3);
  EXPECT_EQ(reloads, 1);
  EXPECT_TRUE(TitleRequests::Get().IsForceLogin);
}

TEST_F(DeviceChengeControllerTest, ARedeemThatOutlastsTheSceneStillTakesEffect) {
  server.Answer(kExecute, Redeemed(0));
  // Held by the running app and not by the saved data, so the redeem has to drop it separately.
  StampShopState::Get().stampJson.emplace();
  EnterCode("c", "p");
  Stall(kUpload, [&] { app.Tap("引き継ぐ"); });
  // Leaves while the upload is still held, so the redeem request itself is sent after its scene
  // has gone. The data change and are acknowledged, but the title shows no success message.
  Load(SceneName::Title);
  Resume(kUpload);

  EXPECT_EQ(SaveData::UserName.Get(), "heir");
  EXPECT_EQ(server.Count("Device/SetRestoreZero"), 1);
  EXPECT_FALSE(StampShopState::Get().stampJson);
  EXPECT_FALSE(app.Sees("引き継ぎ成功"));
}

}  // namespace
}  // namespace diraraz
