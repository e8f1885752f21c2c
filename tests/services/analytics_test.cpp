/*
 * Checks what the analytics and attribution services are told, by reading the journal of the local
 * SDK, the requests that reach a canned server and the log. Launch plays through a start of the
 * game, and SentEvents turns attribution tokens back into event names. What has been sent already
 * is remembered in the preferences, so the tests of once-only events either build on that store or
 * wipe it between cases.
 */
#include <set>

#include <gmock/gmock.h>

#include "foundation/save/save_data.h"
#include "platform/os/device.h"
#include "platform/os/settings.h"
#include "platform/scene/clock.h"
#include "platform/sdk/local/sdk_journal.h"
#include "platform/sdk/local/sdk_script.h"
#include "platform/store/prefs.h"
#include "server/url.h"
#include "server/user_custom.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/adjust_event_controller.h"
#include "services/analytics/app_analytics.h"
#include "services/analytics/continuous_measurement.h"
#include "services/analytics/google_analytics.h"
#include "services/analytics/install_referrer.h"
#include "session/table_mode.h"
#include "support/driver.h"
#include "support/request_test.h"
#include "support/wire.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// The names behind the tokens that the attribution service has been sent.
std::vector<std::string_view> SentEvents() {
  std::vector<std::string_view> names;
  for (const std::string& line : SdkJournal::Lines("attribution event")) {
    // Looks for the token at the end of the line. This is unambiguous only while the tokens are
    // distinct and equally long, which a test below enforces.
    for (const auto& [name, token] : AdjustEventController::Tokens()) {
      if (line.ends_with(token)) names.push_back(name);
    }
  }
  return names;
}

// Does what the root does at a start, with a server that has one placement or none.
std::vector<std::string> Launch(Driver& app, bool first) {
  // Lives for this call only, so the requests returned belong to a single start.
  CannedServer server;
  const Wire placement{42, kBannerSpot, 0, true, 100};
  // A later start is answered with nil, yet placement 42 is expected again below. It must then
  // come from the list saved at the first start.
  server.Answer("/Android/Ad/GetAdList", Wire{kNil, first ? Wire{placement, kNil} : kNil}.bytes);
  for (const char* action : {"Ad/InsertAdvertisingId", "InstallReferrer/InsertInstallReferrer",
                             "User/UpdateUserReferrer"}) {
    server.Answer(std::string("/Android/") + action, Wire{kNil}.bytes);
  }
  UserCustom::SetGenerateId("me");
  AdManager::InitializeAdmob();
  AdManager::Initialize();
  (first ? AppAnalytics::OnRegistered : AppAnalytics::OnLoggedIn)("me");
  app.Step(3);
  EXPECT_TRUE(AdManager::IsAdmobInitialized() && AppAnalytics::FirebaseFetched());
  EXPECT_EQ(AdManager::Judge(kBannerSpot).value().id, 42);
  return server.Requests();
}

TEST(Launch, ReportsWhatHappensOnceOnlyAtTheFirstStart) {
  Driver app({.boot = [] {}});
  // The answer holds the referrer, the click time and the begin time. The last one does not fit
  // into 32 bits and must arrive undamaged.
  SdkScript::Get().referrerAnswer = "a=b,100,5000000000";
  SdkScript::Get().remoteConfig["diraraz_online_home_layout"] = 1;
  SaveData::LaunchFlag.Set(1);
  EXPECT_THAT(
      Launch(app, true),
      UnorderedElementsAre("/Android/Ad/GetAdList ", StartsWith("/Android/Ad/InsertAdvertisingId "),
                           "/Android/InstallReferrer/InsertInstallReferrer "
                           "generate_id=me&referrer=a%3Db&click=100&begin=5000000000",
                           "/Android/User/UpdateUserReferrer generate_id=me&referrer=a%3Db"));
  EXPECT_THAT(SentEvents(), ElementsAre("first_open", "app_open"));
  EXPECT_THAT(SdkJournal::Lines("analytics"),
              ElementsAre("analytics check", "analytics collection true",
                          "analytics property sign_up_method=Google", "analytics user me",
                          "analytics event login", "analytics property DirarazLaunchCount=1",
                          "analytics fetch"));
  EXPECT_EQ(SaveData::OnlineLayoutPattern.Get(), 1);

  // The restart begins a new journal but keeps the preferences. That is why the first_open sent by
  // hand below is dropped: it is already marked as sent.
  app.Restart();
  SaveData::LaunchFlag.Set(2);
  EXPECT_THAT(Launch(app, false), ElementsAre("/Android/Ad/GetAdList "));
  AdjustEventController::SendEvent("first_open", true);
  EXPECT_THAT(SentEvents(), ElementsAre("app_open"));
  EXPECT_EQ(SdkJournal::Count("analytics fetch"), 0);
  EXPECT_EQ(SaveData::OnlineLayoutPattern.Get(), 0);
}

TEST(Hits, CarryTheirValuesInAFixedOrder) {
  Driver app({.boot = [] {}});
  app.Resize(540, 960);
  Prefs::SetString("QL.GoogleAnalytics.DeviceUniqueIdentifier", "a b");
  // Builds the address expected for a hit, of which only the type and the tail vary. The rest is
  // compared character by character, so the order counts too. 540x960 comes from the resize above,
  // and a+b is the stored identifier with its space encoded.
  const auto url = [](const char* type, const char* tail) {
    return fmt::format(
        "?v=1&ul=Japanese&t={}&sr=540x960&an=%E3%83%9D%E3%83%AB%E3%82%BF%E3%83%AA%E3%82%AA"
        "&a=448166238&tid=DZ-000000-1&aid=example.diraraz&cid=a+b&_u=.sB&av={}"
        "&_v=ma1b3&qt=2500&z=185&{}\nwww.text:\n",
        type, Device::AppVersion(), tail);
  };
  GoogleAnalytics::LogScreen("Title");
  EXPECT_EQ(app.TimesLogged("url:" + url("appview", "cd=Title") + "title:Title\n"), 1);

  // This collector cannot be reached, so the entry must end in an error where the hit above ended
  // in a text.
  Settings::Override("analytics/collect_url", "http://127.0.0.1:1/collect");
  GoogleAnalytics::LogEvent("Click", "a&b 札");
  app.Step();
  EXPECT_EQ(
      app.TimesLogged("/collect" + url("event", "ec=Click&ea=a%26b+%E6%9C%AD") + "www.error:"), 1);

  // An incomplete configuration has to stop the hit before it is logged, leaving only the error
  // allowed here.
  app.AllowError("configuration is missing");
  Settings::Override("analytics/tracking_id", "");
  GoogleAnalytics::LogScreen("Lost");
  app.Step();
  EXPECT_EQ(app.TimesLogged("Lost"), 0);
}

TEST(Hits, NameTheTableByItsModeAndOnlyThere) {
  Driver app({.boot = [] {}});
  GoogleAnalyticsScreenGame::LogScreen();
  EXPECT_EQ(app.TimesLogged("title:"), 0);

  // The hit depends on the scene's name and the table's mode, so an empty scene called Game will
  // do.
  Scenes::Register("Game", [] {});
  Scenes::Load("Game");
  app.Step();
  const std::pair<GameMode, std::string> cases[] = {
      {GameMode::CPU, "CPUGame"},
      {GameMode::Online, "OnlineGame"},
      {GameMode::OnlineMatchingWait, "MatchingWaitGame"},
      {GameMode::Tutorial, "TutorialGame"},
      {GameMode::Limit, "LimitGame"}};
  for (const auto& [mode, name] : cases) {
    TableMode::SetMode(mode);
    GoogleAnalyticsScreenGame::LogScreen();
    EXPECT_EQ(app.TimesLogged("title:" + name), 1) << name;
  }
}

using Analytics = RequestTest;

TEST_F(Analytics, TokensAreDistinctAndWellFormed) {
  std::set<std::string_view> tokens;
  for (const auto& [name, token] : AdjustEventController::Tokens()) {
    EXPECT_THAT(std::string(token), testing::MatchesRegex("[a-z0-9]{6}")) << name;
    tokens.insert(token);
  }
  // A token used for two events would enter the set once and lower this number.
  EXPECT_EQ(tokens.size(), 102u);
}

TEST_F(Analytics, EachMilestoneIsSentOnce) {
  // Nine single games pass the marks 1 and 5, which gives two events.
  for (int game = 0; game < 9; ++game) AdjustEventController::PlayCountUp(1, false);
  // The first of these games counts as played, the second as a first win2 and the third as a first
  // win.
  for (const int rank : {3, 2, 1}) AdjustEventController::PlayCountUp(rank, true);
  // Only grade 5 leads to an event, and its repetition to none.
  for (const int grade : {1, 5, 5, 28}) AdjustEventController::SendGrade(grade);
  // Starting from 19, the eleven games bring this count to 20 and then to 30, but only 30 is
  // reported. Meanwhile the online games rise from 3 to 14 and pass 5 and 10.
  Prefs::SetInt("AdjustEventRecordCountSave_2_online", 19);
  for (int game = 20; game <= 30; ++game) AdjustEventController::PlayCountUp(2, true);

  EXPECT_THAT(SentEvents(), ElementsAre("play_single_1", "play_single_5", "play_online_1",
                                        "win2_online_1", "win_online_1", "rank_5", "play_online_5",
                                        "play_online_10", "win2_online_30"));
  EXPECT_FALSE(AdjustEventController::GetSend("win2_online_20"));
}

TEST_F(Analytics, RetentionIsLoggedOnceWithinItsWindow) {
  // The window opens 8 hours after the first launch and stays open for 24, so 8 and 32 still count
  // while 7.99 and 32.01 do not. In the last case 7 is too early, 23 is logged and 24 must not be
  // logged again.
  const std::pair<std::vector<double>, int> cases[] = {
      {{0, 7.99}, 0}, {{0, 8}, 1}, {{0, 32}, 1}, {{0, 32.01}, 0}, {{0, 7, 23, 24}, 1}};
  for (const auto& [launchHours, logged] : cases) {
    Prefs::DeleteAll();
    // The first launch of each case must replace this unreadable time, or there would be nothing
    // to count the hours from.
    Prefs::SetString("Login_8_24.FirstTime", "damaged");
    // Wiping the preferences does not empty the journal, so each case is judged by the difference.
    const int before = SdkJournal::Count("analytics event Login_8_24");
    for (const double hours : launchHours) {
      // Starting on the last day of January makes the longer spans cross into February.
      Time::SetNow(DateTime(2024, 1, 31, 10).AddHours(hours));
      ContinuousMeasurement(8, 24, "Login_8_24").Measure();
    }
    EXPECT_EQ(SdkJournal::Count("analytics event Login_8_24") - before, logged)
        << launchHours.back();
  }
}

TEST_F(Analytics, OneOffEventsNeedTheServiceStarted) {
  SdkScript::Get().dependencyStatus = 3;
  AppAnalytics::OnLoggedIn("me");
  RunFor(0.1);
  // The service has not started, so this event is dropped, but it must not be used up: the same
  // call below still logs it.
  AppAnalytics::OnlinePlayButtonFirebaseEventSend();
  AppAnalytics::FirstFriendRecodeOpenFirebaseEventSend();
  EXPECT_THAT(errors, ElementsAre("Could not resolve all Firebase dependencies: 3"));
  EXPECT_FALSE(AppAnalytics::FirebaseFetched());

  SdkScript::Get().dependencyStatus = 0;
  AppAnalytics::OnLoggedIn("me");
  RunFor(0.1);
  AppAnalytics::OnlinePlayButtonFirebaseEventSend();
  AppAnalytics::FirstFriendRecodeOpenFirebaseEventSend();
  EXPECT_THAT(SdkJournal::Lines("analytics event diraraz"),
              ElementsAre("analytics event diraraz_first_online_play"));
}

TEST_F(Analytics, TheReferrerIsParsedOrElseDropped) {
  struct Case {
    std::optional<std::string> answer;
    bool reported;
    std::string query;
  };
  // An answer needs a text and two numbers, and anything after them is ignored. "b=2=3" and a bare
  // "a" keep their names but lose their values, a plus becomes a space and a stray percent sign
  // stays. "a=1,b=2,1,2" is dropped because its second field is no number, and "a=1,1" because one
  // is lacking. An empty text is still reported, but no query is stored for it.
  const Case cases[] = {{"https://x.example/?a=1&b=2=3&a,1,2,more", true, "a=1&b=&a="},
                        {"=x%3Fa%3Db+c%,1,2", true, "a=b c%"},
                        {"=value,1,2", true, ""},
                        {",1,2", true, "unset"},
                        {"a=1,b=2,1,2", false, "unset"},
                        {"a=1,1", false, "unset"},
                        {std::nullopt, false, "unset"}};
  for (const Case& c : cases) {
    // The query is stored under a key of the player's, so one left by an earlier case would show
    // up where "unset" is expected.
    Prefs::DeleteAll();
    SdkScript::Get().referrerAnswer = c.answer;
    bool reported = false;
    InstallReferrer(Url::MvcUrl(), "me").GetInstallReferrer([&](const auto&) { reported = true; });
    RunFrame();
    EXPECT_EQ(reported, c.reported) << c.answer.value_or("none");
    EXPECT_EQ(Prefs::GetString("me_z6KMJqLMr8fECuZHMFux2TqATnjC6aHP", "unset"), c.query);
  }
}

}  // namespace
}  // namespace diraraz
