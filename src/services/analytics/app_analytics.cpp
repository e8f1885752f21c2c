/*
 * Runs the start of analytics as a chain of callbacks: the dependency check, then the login
 * report, then the remote configuration. Two flags in the shared state mark how far the chain has
 * come; one gates the one-off events, the other is what FirebaseFetched answers. The attribution
 * events and the install referrer go their own way and do not wait for the chain.
 */
#include "services/analytics/app_analytics.h"

#include "base/log.h"
#include "foundation/save/save_data.h"
#include "platform/scene/app_state.h"
#include "platform/sdk/analytics_sdk.h"
#include "server/url.h"
#include "server/user_custom.h"
#include "services/analytics/adjust_event_controller.h"
#include "services/analytics/continuous_measurement.h"
#include "services/analytics/install_referrer.h"

namespace diraraz::AppAnalytics {
namespace {

constexpr std::string_view kLaunchFlagProperty = "DirarazLaunchCount";
constexpr int kUpdatedFromOldVersion = 2;  // A value of `SaveData::LaunchFlag`.

struct State {
  bool firebaseInitializeEnd = false;
  bool firebaseFetched = false;
};

// The layout is saved before the flag is raised, so whoever sees FirebaseFetched turn true can
// already read the layout.
void FinishRemoteConfig(int onlineLayoutPattern) {
  SaveData::OnlineLayoutPattern.Set(onlineLayoutPattern);
  AppState<State>().firebaseFetched = true;
}

// Players of long standing keep the online home that they know.
void FetchRemoteConfig() {
  if (SaveData::LaunchFlag.Get() >= kUpdatedFromOldVersion) return FinishRemoteConfig(0);
  LogInfo("フェッチ開始");
  AnalyticsSdk::Get().FetchAndActivate(Owner::App(), [] {
    LogInfo("フェッチ終了");
    FinishRemoteConfig(AnalyticsSdk::Get().RemoteInt("diraraz_online_home_layout"));
  });
}

void ReportLogin(const std::string& userId) {
  AnalyticsSdk& analytics = AnalyticsSdk::Get();
  analytics.SetCollectionEnabled(true);
  analytics.SetUserProperty(AnalyticsSdk::kSignUpMethodProperty, "Google");
  analytics.SetUserId(userId);
  analytics.LogEvent(AnalyticsSdk::kLoginEvent, {});

  // The window runs from 8 to 32 hours after the first measured login. The measurement logs
  // through the same SDK, so it comes after collection is enabled and the user id is set.
  ContinuousMeasurement(8, 24, "Login_8_24").Measure();
  LogInfo("Firebase: ContinuousMeasurement");

  const int launchFlag = SaveData::LaunchFlag.Get();
  analytics.SetUserProperty(kLaunchFlagProperty, std::to_string(launchFlag));
  LogInfo("Firebase: {} {}", kLaunchFlagProperty, launchFlag);
}

void InitializeFirebase(const std::string& userId) {
  // The id is captured by copy because the callback may run after the caller's string is gone. On
  // any other status both flags stay false.
  AnalyticsSdk::Get().CheckDependencies(Owner::App(), [userId](int status) {
    if (status != AnalyticsSdk::kAvailable) {
      return LogError("Could not resolve all Firebase dependencies: {0}", status);
    }
    ReportLogin(userId);
    FetchRemoteConfig();
    // This marks the login as reported, not the configuration as fetched, which may still be under
    // way.
    AppState<State>().firebaseInitializeEnd = true;
  });
}

void ReportInstallReferrer(const std::string& generateId) {
  const InstallReferrer installReferrer(Url::MvcUrl(), generateId);
  // The callback holds its own copy, since the local object ends with this function.
  installReferrer.GetInstallReferrer([installReferrer](const InstallReferrer::Answer& answer) {
    installReferrer.InsertInstallReferrer(answer.referrer, answer.click, answer.begin);
    UserCustom::UpdateUserReferrer(answer.referrer);
  });
}

void SendIfStarted(std::string_view eventName) {
  if (!AppState<State>().firebaseInitializeEnd) return;
  AnalyticsSdk::Get().LogEvent(eventName, {});
  LogInfo("イベント送信！ {}", eventName);
}

}  // namespace

void OnRegistered(const std::string& generateId) {
  ReportInstallReferrer(generateId);
  AdjustEventController::SendEvent("first_open", /*onceOnly=*/true);
  OnLoggedIn(generateId);
}

void OnLoggedIn(const std::string& generateId) {
  InitializeFirebase(generateId);
  AdjustEventController::SendEvent("app_open", /*onceOnly=*/false);
}

bool FirebaseFetched() { return AppState<State>().firebaseFetched; }

void OnlinePlayButtonFirebaseEventSend() { SendIfStarted("diraraz_first_online_play"); }

void FirstFriendRecodeOpenFirebaseEventSend() {
  // The flag is saved before the attempt, so a second opening of the tab stops here.
  if (SaveData::FirstFriendRecordTabOpen.Get() == 1) return;
  SaveData::FirstFriendRecordTabOpen.Set(1);
  SendIfStarted("diraraz_first_friend_record_open");
}

}  // namespace diraraz::AppAnalytics
