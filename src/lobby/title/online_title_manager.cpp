/*
 * Prepares the title's two entries and leads a tap to the matching online home. `Start` shuts both
 * entries and loads the server's status; `TitleLayoutSetUp` then waits for the layout, sets the
 * entries up and may offer an interrupted game. A tap runs `TryOnlineHome`, which loads the status
 * anew and hands the result to the maintenance dialog, with `Enter` as the way on. These steps
 * share `isFriend_`, which names the home that they lead to.
 */
#include "lobby/title/online_title_manager.h"

#include "economy/missions/mission_bingo_manager.h"
#include "foundation/dialogs/loading.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "foundation/scenes/title_requests.h"
#include "foundation/sprites/sprite_manager.h"
#include "lobby/home/online_home_manager_base.h"
#include "lobby/title/event_banner.h"
#include "online/online_game_manager.h"
#include "platform/scene/clock.h"
#include "services/analytics/app_analytics.h"

namespace diraraz {
namespace {

constexpr double kLongestLayoutWait = 10;

bool HasInterruptedGame() { return !SaveData::RoomIdSave.Get().empty(); }

void SetUpEntry(TriangleButton& entry, bool on, std::string_view popText) {
  SpriteManager::TriangleButtonSetting(entry, on);
  entry.popObject.SetActive(!popText.empty());
  entry.popText.SetText(popText);
}

}  // namespace

// `isFriend_` has to be initialized before `onlineCheck_`, whose initializer reads it to hang the
// badge on the entry of the last online game. A later tap changes `isFriend_` but leaves the badge
// where it is.
OnlineTitleManager::OnlineTitleManager(const ui::View& view)
    : isFriend_(SaveData::LastOnlinePlayFrag.Get()),
      onlineTriangleButton_(TriangleButton::Of(view.Child("online"))),
      friendTriangleButton_(TriangleButton::Of(view.Child("friend"))),
      onlineActiveEffect_(view.Child("onlineActiveEffect")),
      onlineNewIcon_(view.Child("onlineNewIcon")),
      onlineCheck_(view.Template("onlineRestoreDialog"),
                   view.Child(isFriend_ ? "friend" : "online").Child("attention")),
      onlineMaintenanceDialog_(view.Template("onlineMaintenanceDialog")) {
  onlineTriangleButton_.button.OnClick(*this, [this] { TryOnlineHome(false); });
  friendTriangleButton_.button.OnClick(*this, [this] { TryOnlineHome(true); });
}

void OnlineTitleManager::Start() {
  OnlineHomeManagerBase::OnlineReset();
  SetUpEntry(onlineTriangleButton_, false, {});
  SetUpEntry(friendTriangleButton_, false, {});
  onlineNewIcon_.SetActive(SaveData::OnlineTitleNewIcon.Get() == 1);
  MstManager::Load(
      *this, [this](std::string_view error) { StartRoutine(TitleLayoutSetUp(!error.empty())); });
}

Routine OnlineTitleManager::TitleLayoutSetUp(bool isError) {
  // The online home takes its layout from the analytics service. Without the server no home opens,
  // and there is nothing to wait for.
  const double deadline = Time::Unscaled() + (isError ? 0 : kLongestLayoutWait);
  // After an error the deadline is the present moment, so the condition already holds. Otherwise
  // the set-up goes on after 10 seconds even without a layout.
  co_await Until(
      [deadline] { return AppAnalytics::FirebaseFetched() || Time::Unscaled() >= deadline; });

  // Set before the restore offer, since `OnlineHome` goes nowhere while this flag is off.
  OnlineGameManager::SetOnlineActive(!isError);
  SetUpEntries(isError);
  if (!isError && HasInterruptedGame()) OpenRestore();
  MissionBingoManager::SetNetworkConnected(!isError);
  setUpEvent.Emit(!isError);
}

void OnlineTitleManager::SetUpEntries(bool isError) {
  const auto isOn = [isError](RoomType room) { return !isError && !MstManager::IsButtonOff(room); };
  const auto& status = MstManager::Status();

  SetUpEntry(onlineTriangleButton_, isOn(RoomType::Max),
             OnlinePopText(MstManager::BandText(RoomType::Max),
                           status ? status->eventInfo : std::nullopt));
  SetUpEntry(friendTriangleButton_, isOn(RoomType::Friend), MstManager::BandText(RoomType::Friend));
  onlineActiveEffect_.SetActive(onlineTriangleButton_.isActive);
}

void OnlineTitleManager::TryOnlineHome(bool isFriend) {
  // A new visit asks the server for everything again.
  if (!TitleRequests::Get().ConnectStart) return SceneChange::FadeInOut(SceneName::Title);
  // Off when the load of the set-up failed; a tap then does nothing.
  if (!OnlineGameManager::OnlineActive()) return;

  isFriend_ = isFriend;
  Loading::Open();
  MstManager::Load(*this, [this](std::string_view error) {
    Loading::Close();
    onlineMaintenanceDialog_->CheckAndPlay(
        error, [this] { Enter(); }, isFriend_ ? RoomType::Friend : RoomType::Max);
  });
}

// `isActive` is read as the set-up left it: the load that a tap makes does not set the entries up
// again.
void OnlineTitleManager::Enter() {
  if (!(isFriend_ ? friendTriangleButton_ : onlineTriangleButton_).isActive) return;
  if (HasInterruptedGame()) return OpenRestore();
  OnlineHome();
}

void OnlineTitleManager::OpenRestore() {
  onlineCheck_.OpenRestore([this] { OnlineHome(); });
}

// The flag is read once more because the restore question may be answered long after it opened.
void OnlineTitleManager::OnlineHome() {
  if (OnlineGameManager::OnlineActive()) ToOnlineHome();
}

void OnlineTitleManager::ToOnlineHome() {
  SceneChange::FadeInOut(isFriend_ ? SceneName::FriendHome : SceneName::OnlineHome);
}

}  // namespace diraraz
