// The account and what the server tells the player, through the real title and over real HTTP.
#include <gtest/gtest.h>

#include "foundation/rules/rule_setting_manager.h"
#include "foundation/save/save_data.h"
#include "platform/net/http.h"
#include "platform/scene/app.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/main_thread.h"
#include "server/user_custom.h"
#include "session/record_content.h"
#include "support/layout_checks.h"
#include "support/table_windows.h"
#include "support/test_server.h"
#include "support/title.h"

namespace diraraz {
namespace {

// Settles first, so that the picture does not catch a dialog halfway through opening.
void Screenshot(Driver& app, std::string_view name) {
  app.Settle();
  app.Screenshot(name);
}

// Passes through the title each time, so it also works right after a start.
void OpenSetting(Driver& app, std::string_view entry) {
  ReachQuietTitle(app);
  app.Tap("設定");
  app.Tap(entry);
}

void TypeInto(Driver& app, std::string_view field, std::string_view text) {
  app.TapNamed(field);
  // Typing adds to what the field holds, so a second attempt, like the one after the password
  // WRONG, would otherwise join both texts.
  ui::TextField(app.Find(field)).SetText("");
  app.Type(text);
}

void EnterName(Driver& app, std::string_view name) {
  TypeInto(app, "nameChengeInputField", name);
  app.Tap("決定");
}

// The dialog that issues a code uses the same field names, so this needs the redeeming dialog to
// be open.
void Redeem(Driver& app, std::string_view code, std::string_view password) {
  TypeInto(app, "takeOverCode", code);
  TypeInto(app, "serial", password);
  app.Tap("引き継ぐ");
}

// Closes the message that is to come, and tells whether it had this text.
bool Dismiss(Driver& app, std::string_view text, std::string_view button = "閉じる") {
  app.Settle();
  // Read before the tap, which takes the message away. The tap follows in either case, so the
  // caller can go on with the next step.
  const bool shown = app.Sees(text);
  app.TapAndSettle(button);
  return shown;
}

// One value goes into the records and one into the rules, so a transfer that carries just one of
// the two is noticed. Both differ from what a new device has.
void GivePlayerAHistory() {
  RecordContent::Single().SetKey(RecordType::TotalKyoku, 12);
  RuleSettingManager::SetRuleKey(RuleType::PlayerCount, 1, 3);
}

bool HasThatHistory() {
  return RecordContent::Single().GetKey(RecordType::TotalKyoku) == 12 &&
         RuleSettingManager::GetRuleKey(RuleType::PlayerCount, 1) == 3;
}

class AccountJourney : public testing::Test {
 protected:
  // Belongs to the fixture and so outlives the drivers that the tests create. Accounts and request
  // counts therefore last through a restart or a change of device.
  TestServer server;
};

TEST_F(AccountJourney, TheFirstStartRegistersAndTheNextLogsIn) {
  Driver app({.launch = server.Launch()});
  ReachQuietTitle(app);
  // GenerateId reads the stored id here: the value stays the same after the restart.
  const std::string id = UserCustom::GenerateId();
  EXPECT_NE(id, "");
  EXPECT_EQ(server.Count("User/NewLogin"), 0);

  app.Restart();
  ReachQuietTitle(app);
  EXPECT_EQ(server.Count("User/Register"), 1);
  EXPECT_EQ(server.Last("User/NewLogin").Text("generate_id"), id);
  // The id identifies the account to the server, so it must not show up in the log.
  EXPECT_EQ(app.TimesLogged(id), 0);
}

TEST_F(AccountJourney, TheNewsOpenOnceAndTheLegalTextOnRequest) {
  Driver app({.launch = server.Launch()});
  ReachQuietTitle(app);
  server.PublishNews();
  app.Restart();
  app.WaitFor("お知らせ");
  app.Wait(1);
  app.Screenshot("news");
  app.Tap("ポルタリオへようこそ！");
  Screenshot(app, "news_unfolded");
  app.Tap("閉じる");

  app.Restart();
  app.WaitForScene("Title");
  // Nothing signals that the news stay away, so they are given time to appear before the check.
  app.Wait(2);
  // One request for each of the three starts: the news are asked for each time but do not open
  // again once seen.
  EXPECT_EQ(server.Count("News/GetNews"), 3);
  EXPECT_FALSE(app.Sees("お知らせ"));

  OpenSetting(app, "利用規約");
  Screenshot(app, "legal_text");
  const ui::ScrollView text(app.Find("scrollRect"));
  app.Drag({0, -200}, {0, 200});
  app.Wait(2);
  EXPECT_GT(text.Offset(), 0);
  app.Tap("閉じる");
  // Opening the text again must begin at the top, not where the last reading ended.
  app.TapAndSettle("利用規約");
  EXPECT_EQ(text.Offset(), 0);
}

TEST_F(AccountJourney, AnEmptyConfigurationDoesNotHoldTheNewsBack) {
  Driver app({.launch = server.Launch()});
  ReachQuietTitle(app);
  server.PublishNews();
  server.Edit([](devserver::Content& content) { content.general = {}; });
  app.Restart();
  app.WaitFor("お知らせ");
}

TEST_F(AccountJourney, ANewDeviceTakesOverTheNameTheRecordsAndTheRules) {
  std::string code;
  std::string password;
  {
    // The old device is closed at the end of this block, before the new one starts; only the code
    // and the password are carried over.
    Driver oldDevice({.prepare = GivePlayerAHistory, .launch = server.Launch()});
    OpenSetting(oldDevice, "名前変更");
    EnterName(oldDevice, "ばかもの");
    EXPECT_TRUE(Dismiss(oldDevice, "使用できない名前"));
    // The refused name never leaves the device. The next one is accepted, which shows that the
    // dialog can be used again.
    EXPECT_EQ(server.Count("Online/UpdateUserName"), 0);
    EnterName(oldDevice, "たろう");
    EXPECT_TRUE(Dismiss(oldDevice, "名前を変更しました"));

    oldDevice.Tap("データ引き継ぎ");
    Screenshot(oldDevice, "takeover");
    oldDevice.Tap("引き継ぎコードを発行");
    Screenshot(oldDevice, "takeover_issue");
    code = ui::TextField(oldDevice.Find("takeOverCode")).Text();
    password = ui::TextField(oldDevice.Find("serial")).Text();
  }

  Driver app({.launch = server.Launch()});
  OpenSetting(app, "データ引き継ぎ");
  // The new device's own id, taken before the takeover, to show at the end that it is kept.
  const std::string id = UserCustom::GenerateId();
  app.Tap("引き継ぎコードを入力");
  Screenshot(app, "takeover_redeem");
  Redeem(app, code, "WRONG");
  Screenshot(app, "takeover_refused");
  EXPECT_TRUE(Dismiss(app, "無効な引き継ぎコードです", "ＯＫ"));
  // A wrong password must leave the new device as it was.
  EXPECT_FALSE(HasThatHistory());

  Redeem(app, code, password);
  Screenshot(app, "takeover_success");
  app.Tap("ＯＫ");
  // Both devices registered at their first start without logging in, so the first login counted is
  // the one that follows the takeover.
  app.WaitUntil([&] { return server.Count("User/NewLogin") == 1; });
  ReachQuietTitle(app);
  EXPECT_TRUE(app.Sees("たろう"));
  EXPECT_TRUE(HasThatHistory());
  EXPECT_EQ(UserCustom::GenerateId(), id);
  EXPECT_EQ(app.TimesLogged(password), 0);
}

class AccountLayout : public testing::TestWithParam<WindowSize> {
 protected:
  TestServer server;
};

INSTANTIATE_TEST_SUITE_P(Windows, AccountLayout, testing::Values(kPortraitWindow, kWideWindow),
                         [](const auto& info) { return WindowName(info.param); });

// The takeover's dialogs open over the settings, which spread across a landscape window: each
// stands in the window's middle all the same, whole and clear of the page.
TEST_P(AccountLayout, EachDialogOfTheTakeoverStandsInTheMiddle) {
  Driver app({.launch = server.Launch(), .window = GetParam()});
  OpenSetting(app, "データ引き継ぎ");
  app.Settle();
  ExpectCentred({"issueCode", "openInheritance"});
  ExpectLaidOut({"issueCode", "openInheritance", "close"});

  app.TapAndSettle("引き継ぎコードを発行");
  ExpectCentred({"takeOverCode", "codeButton"});
  ExpectPressable({"codeButton", "serialButton", "close"});
  // Back to the takeover page, from which the second dialog opens.
  app.TapAndSettle("閉じる");

  app.TapAndSettle("引き継ぎコードを入力");
  ExpectCentred({"takeOverCode", "codeButton"});
  ExpectLaidOut({"takeOverCode", "codeButton", "serial", "serialButton", "redeem"});
}

// Long texts: a landscape window sets them wider than the portrait column, at a reading width.
TEST_P(AccountLayout, TheNewsAndTheLegalTextReadAtAReadingWidth) {
  // The text must take up at least 0.45 of the width in landscape and 0.75 in portrait.
  const double least = IsLandscape(GetParam()) ? 0.45 : 0.75;
  Driver app({.launch = server.Launch(), .window = GetParam()});
  ReachQuietTitle(app);
  // Published after the first visit, so that the restart brings the news up by themselves.
  server.PublishNews();
  app.Restart();
  app.WaitFor("お知らせ");
  app.Settle();
  ExpectCentred({"scrollRect"});
  ExpectLaidOut({"scrollRect", "close"});
  EXPECT_GE(WidthShare({"scrollRect"}), least);
  app.TapAndSettle("閉じる");

  app.TapAndSettle("設定");
  app.TapAndSettle("利用規約");
  ExpectCentred({"scrollRect"});
  ExpectLaidOut({"scrollRect", "close"});
  EXPECT_GE(WidthShare({"scrollRect"}), least);
}

TEST_F(AccountJourney, APendingRestoreBringsBackTheUploadedSaveAtTheStart) {
  Driver app({.prepare = GivePlayerAHistory, .launch = server.Launch()});
  ReachQuietTitle(app);
  // Going to the background uploads the save. This has to come before the records are deleted, or
  // the server would have no history to give back.
  app.SetPaused(true);
  app.SetPaused(false);
  server.EditAccount(UserCustom::GenerateId(), [](devserver::Account& account) {
    account.user.name = "はなこ";
    account.restorePending = true;
  });
  // With the local records gone, the 12 checked below can only come from the server.
  RecordContent::Single().DeleteAllValue();

  app.AllowError("Error:restore");  // The upload at quit must not replace the waiting save.
  app.Restart();
  app.WaitFor("はなこ");
  EXPECT_TRUE(HasThatHistory());
  // The waiting restore is cleared on the server once, so that a later start does not repeat it.
  EXPECT_EQ(server.Count("Device/SetRestoreZero"), 1);
}

TEST_F(AccountJourney, ADeletionIsRequestedPendingAfterARestartAndThenCompleted) {
  Driver app({.launch = server.Launch()});
  OpenSetting(app, "アカウント削除");
  app.Tap("削除する");
  app.Tap("ＯＫ");
  app.WaitFor("アカウント削除申請中です。");

  app.Restart();
  app.WaitFor("アカウント削除申請中です。");
  Screenshot(app, "account_removal_pending");
  EXPECT_FALSE(app.Sees("削除対応完了しました。"));

  server.CompleteDeletion(UserCustom::GenerateId());
  app.Restart();
  app.WaitFor("削除対応完了しました。");
  Screenshot(app, "account_removal_done");

  // Counted after the start that learned of the completion. The next start shows the message
  // without another login, so the number must stay the same.
  const int logins = server.Count("User/NewLogin");
  app.Restart();
  app.WaitFor("削除対応完了しました。");
  app.Tap("アプリを終了");
  EXPECT_TRUE(App::IsQuitting());
  EXPECT_EQ(server.Count("User/NewLogin"), logins);
}

TEST_F(AccountJourney, ADeletionThatTheLoginReportsClosesTheGameToo) {
  // The account exists before the app starts, and the stored id makes that start a login instead
  // of a registration. The device itself knows of no deletion request.
  server.EditAccount("me", [](devserver::Account& account) { account.user.account_status = 1; });
  Driver app({.prepare = [] { UserCustom::SetGenerateId("me"); }, .launch = server.Launch()});
  app.WaitFor("アカウント削除申請中です。");
  // The message must still be in front after the title has had time to go on.
  app.Wait(3);
  EXPECT_TRUE(app.CanTap("アプリを終了"));
}

// Tries all that the settings ask of the server. `awaitAnswer` follows each request.
void ExpectEveryRequestToFail(
    Driver& app, const std::function<void()>& awaitAnswer = [] {}) {
  // The wait comes first, because with a silent server the message appears only when the request
  // gives up.
  const auto endsIn = [&](std::string_view text, std::string_view button = "閉じる") {
    awaitAnswer();
    EXPECT_TRUE(Dismiss(app, text, button)) << text;
  };
  // Each failed step leads back to the settings or the takeover page, so the next tap finds its
  // entry without a new start.
  OpenSetting(app, "利用規約");
  endsIn("通信エラー");
  app.Tap("名前変更");
  EnterName(app, "たろう");
  endsIn("名前を変更できませんでした");
  app.Tap("アカウント削除");
  app.Tap("削除する");
  endsIn("通信失敗しました");
  app.Tap("データ引き継ぎ");
  app.Tap("引き継ぎコードを発行");
  endsIn("通信に失敗しました", "ＯＫ");
  app.Tap("引き継ぎコードを入力");
  Redeem(app, "code", "password");
  endsIn("通信に失敗しました", "ＯＫ");

  // Nothing may be stored on a failure: neither the name, nor the deletion request, nor anything
  // of the takeover. This relies on a start prepared by BeAKnownPlayer.
  EXPECT_TRUE(HasThatHistory());
  EXPECT_EQ(SaveData::UserName.Get(), "");
  EXPECT_EQ(SaveData::AccountDeleteRequest.Get(), 0);
  EXPECT_EQ(UserCustom::GenerateId(), "me");
}

void BeAKnownPlayer() {
  UserCustom::SetGenerateId("me");
  GivePlayerAHistory();
}

TEST_F(AccountJourney, WithTheServerDownEachScreenSaysSoAndNothingChanges) {
  // No launch data from the server is passed, so the app is not directed to it.
  Driver app({.prepare = BeAKnownPlayer});
  ExpectEveryRequestToFail(app);
}

TEST_F(AccountJourney, WithBadAnswersEachScreenSaysSoAndNothingChanges) {
  for (const Fault fault : kBadAnswers) {
    SCOPED_TRACE(static_cast<int>(fault));
    // Set before the driver is created, so that the requests of the start itself get the bad
    // answer too.
    server.Script(TestServer::kEveryAction, fault);
    Driver app({.prepare = BeAKnownPlayer, .launch = server.Launch()});
    app.AllowError(server.Url());
    ExpectEveryRequestToFail(app);
  }
}

TEST_F(AccountJourney, WithASilentServerEachScreenGivesUpInTheEnd) {
  Driver app({.prepare = BeAKnownPlayer, .launch = server.Launch()});
  app.AllowError(server.Url());
  // The title is reached while the server still answers; only the requests made from the settings
  // meet the silence.
  ReachQuietTitle(app);
  server.Script(TestServer::kEveryAction, Fault::Silence);
  app.AllowLag(true);
  ExpectEveryRequestToFail(app, [&] {
    // Longer frames pass the stall time in fewer steps. The usual length returns before the
    // message is read and closed.
    app.SetFrameLength(0.1);
    app.WaitUntil([] { return !Busy::Any(); }, 2 * Http::kStallSeconds);
    app.SetFrameLength(kFrameSeconds);
  });
  server.Script(TestServer::kEveryAction, Fault::None);
}

TEST_F(AccountJourney, ASlowServerOnlyDelaysTheAnswer) {
  server.Delay(TestServer::kEveryAction, 0.05);
  Driver app({.launch = server.Launch()});
  OpenSetting(app, "データ引き継ぎ");
  app.Tap("引き継ぎコードを発行");
  app.WaitFor("有効期限");
}

}  // namespace
}  // namespace diraraz
