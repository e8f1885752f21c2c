#include "shell/root/main_manager.h"

#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "foundation/sound/sound_manager.h"
#include "platform/scene/scenes.h"
#include "server/takeover/cloud_save.h"
#include "server/user_custom.h"
#include "server/version_action_manager.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/app_analytics.h"

namespace diraraz {
namespace {

// An account that is being deleted gets no further, even when the title is showing already.
void Admit(const UserDto& user, void (*reportLaunch)(const std::string& generateId)) {
  if (user.account_status > 0) return SceneChange::LoadAtOnce(SceneName::AccountRemove);
  reportLaunch(user.generate_id);
}

}  // namespace

MainManager::MainManager() {
  SoundManager::PlayOnButtonClicks();
  Scenes::Changed().Subscribe(*this, DialogOpenClose::ResetOpenWait);
}

// Nothing here waits for the server: its replies usually find the title open.
void MainManager::Awake() {
  AdManager::InitializeAdmob();
  if (SaveData::AccountDeleteRequest.Get() > 0) {
    return SceneChange::LoadAtOnce(SceneName::AccountRemove);
  }

  UserRegisterOrLogin();
  AdManager::Initialize();
  VersionActionManager::Update();
  CloudSave::GetUserRestore();
  localNotificationManager_.SetUp();
  SceneChange::FadeIn(SceneName::Title);
}

void MainManager::UserRegisterOrLogin() const {
  if (UserCustom::IsRegistered()) {
    UserCustom::NewLogin(*this, [](const std::optional<UserMpo>& reply) {
      if (reply && reply->User) Admit(*reply->User, AppAnalytics::OnLoggedIn);
    });
  } else {
    UserCustom::Register(
        *this, [](const UserMpo& reply) { Admit(*reply.User, AppAnalytics::OnRegistered); });
  }
}

void MainManager::DeviceChangeTitleLogin() {
  UserCustom::NewLogin(Owner::App(), [](const std::optional<UserMpo>&) {});
}

void MainManager::OnApplicationPause(bool pause) {
  if (pause) CloudSave::RecordSaveServer();
}

// The application stays for a moment while a request is under way.
void MainManager::OnApplicationQuit() { CloudSave::RecordSaveServer(); }

}  // namespace diraraz
