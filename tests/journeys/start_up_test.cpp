// From the start of the process to a title at rest, and from there to its end.
#include <gmock/gmock.h>

#include "base/record_codec.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "foundation/settings/setting_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/os/settings.h"
#include "platform/scene/app.h"
#include "server/user_custom.h"
#include "services/analytics/app_analytics.h"
#include "support/opened_links.h"
#include "support/test_server.h"
#include "support/title.h"

namespace diraraz {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Each of these strings occurs in one of the title's dialogs, and the tests tell from it whether
// that dialog is on the screen.
constexpr char kWelcome[] = "大富豪を目指しましょう";
constexpr char kUpdate[] = "アップデートのお知らせ";
constexpr char kReminders[] = "通知を受け取りますか？";
constexpr char kCardDesign[] = "カードデザイン";
constexpr char kNews[] = "ローカルルールで遊ぼう";
constexpr char kQuit[] = "終了しますか？";

// In seconds. A failed login holds the pop-ups back for ten, so a dialog that comes within one
// shows that the start did not sit out that delay.
constexpr double kNoNeedlessWait = 1;

// Settles after the key, so that the next check reads the screen once the dialog has closed. A
// test that needs a second key during the closing calls PressEscape itself.
void Escape(Driver& app) {
  app.PressEscape();
  app.Settle();
}

void AwaitDialog(Driver& app, std::string_view text) {
  app.WaitFor(text, kNoNeedlessWait);
  app.Settle();
}

class StartUpJourney : public testing::Test {
 protected:
  // `forced` goes into int2, where true takes the "あとで" button from the dialog. The version
  // decides whether there is a dialog at all: 99.0.0 brings one, 1.0.0 does not, even when forced.
  void AnnounceUpdate(std::string_view version, bool forced) {
    server.Edit([&](devserver::Content& content) {
      content.Row(GeneralId::Update) = {.id = GeneralId::Update,
                                        .int1 = 1,
                                        .int2 = forced,
                                        .string1 = std::string(version),
                                        .string2 = "新しいルールを追加しました。"};
    });
  }

  // Outlives the Drivers of a test body, so request counts, edits and answers carry over from one
  // run of the app to the next.
  TestServer server;
};

TEST_F(StartUpJourney, AFreshProfileRegistersAndIsWelcomedOnce) {
  server.Edit([](devserver::Content& content) {
    content.OpenOnline();
    content.status.mstManagerFriend->maintenance = 1;
  });
  Driver app({.launch = server.Launch()});
  AwaitDialog(app, kWelcome);
  app.Screenshot("title_welcome");
  EXPECT_THAT(AudioSource::Audible(), Contains("briefing"));
  EXPECT_TRUE(app.Sees("メンテナンス中"));
  EXPECT_FALSE(app.Find("onlineMode").Child("pop").IsShown());
  EXPECT_TRUE(AppAnalytics::FirebaseFetched());
  const std::string id = UserCustom::GenerateId();

  // The restart keeps the profile: the login carries the id of the first run and Register stays at
  // 1, while the restore and the ad list are asked for once in each run, which makes 2.
  app.Restart();
  app.Wait(kNoNeedlessWait);
  EXPECT_FALSE(app.Sees(kWelcome));
  EXPECT_EQ(server.Count("User/Register"), 1);
  EXPECT_EQ(server.Last("User/NewLogin").PlayerId(), id);
  EXPECT_EQ(server.Count("Device/GetUserRestore"), 2);
  EXPECT_EQ(server.Count("Ad/GetAdList"), 2);
}

// The fixture's server runs here too, but this Driver is not given its address.
TEST_F(StartUpJourney, WithoutAServerTheWelcomeComesJustAsSoon) {
  Driver app;
  AwaitDialog(app, kWelcome);
  app.Screenshot("title_welcome_offline");
  EXPECT_THAT(AudioSource::Audible(), Contains("briefing"));
  EXPECT_TRUE(app.Sees("接続できません"));

  ReachQuietTitle(app);
  app.Screenshot("title_offline");
}

TEST_F(StartUpJourney, ALoginThatFailsOrNamesNobodyDelaysTheEntriesByTenSeconds) {
  for (const bool fails : {true, false}) {
    if (fails) server.Script("User/NewLogin", Fault::Http500);
    if (!fails) server.Answer("User/NewLogin", "\x92\xc0\xc0");
    // With an id set beforehand, the run has an account to log in with.
    Driver app({.prepare = [] { UserCustom::SetGenerateId("me"); }, .launch = server.Launch()});
    if (fails) app.AllowError("User/NewLogin");

    // Nothing at 9.5 seconds and the welcome by 10.5 bracket the ten seconds from both sides.
    app.Wait(9.5);
    EXPECT_FALSE(app.Sees(kWelcome));
    app.WaitFor(kWelcome, 1);
    EXPECT_FALSE(AppAnalytics::FirebaseFetched());
  }
  // One login for each pass: the app does not repeat a failed one while it waits.
  EXPECT_EQ(server.Count("User/NewLogin"), 2);
}

TEST_F(StartUpJourney, PopUpsComeOneAtATimeAndTheUpdateComesFirst) {
  AnnounceUpdate("99.0.0", false);
  server.PublishNews();
  Driver app({.prepare =
                  [] {
                    // One short of the value that marks the question as asked, so this very start
                    // brings it, without the visits before.
                    SaveData::NotificationDialogFlag.Set(SaveData::kNotificationAsked - 1);
                    SaveData::CardDesignGuidanceFrag.Set(1);
                  },
              .launch = server.Launch()});
  // Starts from all five titles and drops those not in sight. The result is in the order of this
  // list, not of appearance, and more than one entry means that dialogs overlap.
  const auto shown = [&] {
    std::vector<std::string> titles{kUpdate, kReminders, kCardDesign, kNews, kWelcome};
    std::erase_if(titles, [&](const std::string& title) { return !app.Sees(title); });
    return titles;
  };

  AwaitDialog(app, kUpdate);
  app.Screenshot("title_update");
  EXPECT_THAT(shown(), ElementsAre(kUpdate));
  app.TapAndSettle("あとで");

  // The order of the rest depends on that of the server's replies.
  std::vector<std::string> seen;
  // Four pop-ups take four passes, and the fifth reading is empty. The limit of 10 ends the loop
  // if a dialog will not close; a pop-up that is missing or comes twice fails the comparison
  // below.
  for (auto now = shown(); !now.empty() && seen.size() < 10; now = shown()) {
    EXPECT_EQ(now.size(), 1);
    seen.push_back(now.front());
    Escape(app);
  }
  EXPECT_THAT(seen, testing::UnorderedElementsAre(kReminders, kCardDesign, kNews, kWelcome));

  // The title loads again within the same run, and not even the update that was put off comes
  // back.
  SceneChange::FadeInOut(SceneName::Title);
  app.Wait(2 * kNoNeedlessWait);
  EXPECT_THAT(shown(), ElementsAre());
}

TEST_F(StartUpJourney, AForcedUpdateCannotBeClosed) {
  AnnounceUpdate("99.0.0", true);
  Driver app({.launch = server.Launch()});
  const OpenedLinks links;
  AwaitDialog(app, kUpdate);
  app.Screenshot("title_update_forced");
  EXPECT_FALSE(app.Sees("あとで"));

  app.TapAndSettle("ストアへ");
  EXPECT_THAT(links.All(), ElementsAre(Settings::Text(kStoreLinkSetting)));
  // The first Escape does not close the notice but asks whether to quit; the second takes that
  // question away and leaves the notice, with the title's buttons still out of reach.
  Escape(app);
  EXPECT_TRUE(app.CanTap("終了する"));
  Escape(app);
  EXPECT_TRUE(app.CanTap("ストアへ"));
  EXPECT_FALSE(app.CanTap("シングル"));
  EXPECT_FALSE(app.Sees(kWelcome));

  // A restored save reloads the title. The second time the server does not repeat its notice.
  app.AllowError("General/GetGeneralList");
  // When the request fails, the notice can only come from what the app kept, so a reload without
  // an answer does not lift the block.
  for (const Fault fault : {Fault::None, Fault::Http500}) {
    server.Script("General/GetGeneralList", fault);
    SceneChange::FadeInOut(SceneName::Title);
    app.Wait(2 * kNoNeedlessWait);
    EXPECT_TRUE(app.CanTap("ストアへ"));
    EXPECT_FALSE(app.CanTap("シングル"));
  }
}

TEST_F(StartUpJourney, PopUpsOpenWhateverBecomesOfTheUpdateCheck) {
  // The edits add up on the one server, so their order matters: front() needs an entry, and the
  // list must not be cleared before it.
  const std::function<void()> outcomes[] = {
      [this] { AnnounceUpdate("1.0.0", true); },
      [this] { server.Edit([](auto& content) { content.general.generalList.front().id = {}; }); },
      [this] { server.Edit([](auto& content) { content.general.generalList.clear(); }); },
      [this] { server.Script("General/GetGeneralList", Fault::Garbage); }};
  for (const auto& arrange : outcomes) {
    arrange();
    // Each pass has a new Driver, whose profile has not been welcomed yet.
    Driver app({.launch = server.Launch()});
    app.AllowError("General/GetGeneralList");
    AwaitDialog(app, kWelcome);
    EXPECT_FALSE(app.Sees(kUpdate));
  }
}

TEST_F(StartUpJourney, EscapeClosesADialogAndThenAsksToQuit) {
  Driver app;
  ReachQuietTitle(app);
  app.TapAndSettle("設定");
  // Without settling, so that the next key falls into the closing. It must not bring up the
  // question to quit.
  app.PressEscape();
  Escape(app);  // While the settings are still closing.
  EXPECT_TRUE(app.CanTap("シングル"));

  Escape(app);
  app.Screenshot("title_quit");
  EXPECT_TRUE(app.Sees(kQuit));
  // Escape answers the question with no; only "終了する" below ends the app.
  Escape(app);
  EXPECT_FALSE(app.Sees(kQuit));
  EXPECT_FALSE(App::IsQuitting());

  app.TapNamed("exit");
  app.Tap("終了する");
  EXPECT_TRUE(App::IsQuitting());
}

TEST_F(StartUpJourney, TheFifthVisitAsksAboutRemindersAndNoOtherDoes) {
  Driver app;
  // Each call restarts the app and so counts as a visit; an extra call would shift the numbers
  // below.
  const auto visitAsks = [&] {
    app.Restart();
    app.Wait(kNoNeedlessWait);
    return app.Sees(kReminders);
  };

  ReachQuietTitle(app);
  // Reaching the title was visit 1 and the loop makes 2 to 4, so the assertion after it is the
  // fifth.
  for (int visit = 2; visit <= 4; ++visit) EXPECT_FALSE(visitAsks()) << visit;
  ASSERT_TRUE(visitAsks());
  app.Screenshot("title_reminders");
  app.TapAndSettle("受け取る");
  EXPECT_TRUE(SettingManager::GetKeyBool(SettingType::LocalNotification));

  // Reminders are switched off again before the sixth visit, which shows that the question depends
  // on having been asked and not on the setting.
  app.TapAndSettle("設定");
  app.Tap(app.Find("reminders").Child("button"));
  EXPECT_FALSE(SettingManager::GetKeyBool(SettingType::LocalNotification));
  EXPECT_FALSE(visitAsks());
}

TEST_F(StartUpJourney, AnAccountThatIsBeingDeletedGetsNoFurther) {
  UserDto user;
  user.account_status = UserDto::kDeletionRequested;
  server.Answer("User/NewLogin", ToBytes(UserMpo{{}, user}));
  Driver app({.prepare = [] { UserCustom::SetGenerateId("me"); }, .launch = server.Launch()});
  app.Wait(kNoNeedlessWait);
  EXPECT_EQ(Scenes::Current(), "AccountRemove");
  EXPECT_FALSE(AppAnalytics::FirebaseFetched());

  // Now the save holds the request as well. The two runs together send each action below once,
  // where two ordinary starts send it twice.
  SaveData::AccountDeleteRequest.Set(UserDto::kDeletionRequested);
  app.Restart();
  app.Wait(kNoNeedlessWait);
  EXPECT_EQ(Scenes::Current(), "AccountRemove");
  for (const char* action : {"Ad/GetAdList", "Device/GetUserRestore"}) {
    EXPECT_EQ(server.Count(action), 1) << action;
  }
}

TEST_F(StartUpJourney, MinimisingAndClosingTheWindowUploadTheSave) {
  Driver app({.launch = server.Launch()});
  ReachQuietTitle(app);
  app.SetPaused(true);
  app.SetPaused(false);
  app.Step();
  ASSERT_EQ(server.Count("Save/SetUserSave"), 1);

  // Changes the settings after the first upload, so that the comparison below can only match one
  // made on quitting. The expected values are read while the app still runs.
  SettingManager::Toggle(SettingType::AutoPass);
  const std::string settings = SettingManager::GetInheritanceString();
  const std::string id = UserCustom::GenerateId();
  app.Quit();
  EXPECT_EQ(server.Last("Save/SetUserSave").Text("settei"), settings);
  EXPECT_EQ(server.Last("Save/SetUserSave").PlayerId(), id);
}

}  // namespace
}  // namespace diraraz
