/*
 * Offers the player the next steps after a friend game. `Open` picks a stamp and keeps its id in
 * `stampId_`, which `Stamp` later uses to choose the shop page. The way to the online home loads
 * the server data and passes a maintenance check before the scene changes, while single play
 * resets the online state and hands over to the table's callback.
 */
#include "lobby/friend/friend_guidance_dialog.h"

#include <algorithm>

#include "base/log.h"
#include "economy/stamps/stamp_effect.h"
#include "economy/stamps/stamp_shop_manager.h"
#include "foundation/dialogs/instant_dialog.h"
#include "foundation/dialogs/loading.h"
#include "foundation/scenes/scene_change.h"
#include "lobby/home/online_home_manager_base.h"
#include "online/online_game_manager.h"

namespace diraraz {

FriendGuidanceDialog::FriendGuidanceDialog(ui::View view, std::function<void()> startCPU,
                                           std::function<void(bool effectTab)> openStampShop)
    : view_(std::move(view)),
      dialog_(view_.Child("guidanceFrame")),
      onlineMaintenanceDialog_(view_.Template("onlineMaintenanceDialog")),
      startCPU_(std::move(startCPU)),
      openStampShop_(std::move(openStampShop)) {
  dialog_.CloseOn("close");
  view_.Button("onlineHomeButton").OnClick(*this, [this] { OnlineHome(); });
  view_.Button("singleButton").OnClick(*this, [this] { Single(); });
  view_.Button("stampButton").SetActive(static_cast<bool>(openStampShop_));
  view_.Button("stampButton").OnClick(*this, [this] { Stamp(); });
}

void FriendGuidanceDialog::Open() {
  stampId_ = StampShopManager::GetNotHaveStampId();
  CreateStamp(stampId_);
  view_.Label("stampText").SetText("解放条件\n" + StampShopManager::GetProgressText(stampId_));
  dialog_.Open();
}

void FriendGuidanceDialog::CreateStamp(int id) {
  // Removes the picture of an earlier `Open`, so that pictures do not pile up. The handle is then
  // emptied, because an unknown id returns below without making a new one.
  if (stamp_) stamp_.Destroy();
  stamp_ = {};
  if (!StampEffect::Exists(id)) {
    LogError("存在しないスタンプを表示しようとしてるよ{0}", id);
    return;
  }
  stamp_ = view_.Template("stampTemplate").Instantiate(view_.Child("stampScale"));
  StampEffect::SetUp(stamp_, id);
  stamp_.SetActive(true);
}

void FriendGuidanceDialog::OnlineHome() {
  Loading::Open();
  MstManager::Load(*this, [this](std::string_view error) {
    Loading::Close();
    OnlineGameManager::SetOnlineActive(error.empty());
    // A failed load ends here, after online play has been marked inactive, so the checks below run
    // with an empty `error`.
    if (!error.empty()) return InstantDialog::OpenError();
    if (MstManager::IsButtonOff(RoomType::Max)) {
      return InstantDialog::OpenMessage("メッセージ", "メンテナンス中です。", {});
    }
    onlineMaintenanceDialog_->CheckAndPlay(
        error, [] { SceneChange::FadeInOut(SceneName::OnlineHome); }, RoomType::Max);
  });
}

void FriendGuidanceDialog::Single() const {
  OnlineHomeManagerBase::OnlineReset();
  if (startCPU_) startCPU_();
}

void FriendGuidanceDialog::Stamp() const {
  const auto& json = StampShopState::Get().stampJson;
  if (!StampShopManager::StampActive() || !openStampShop_) return;
  // The row's type picks the page: 1 opens the effects, another value the stamps. An id without a
  // row opens nothing.
  const auto row = std::ranges::find(json->stampList, stampId_, &MstStampDto::id);
  if (row != json->stampList.end()) openStampShop_(row->_type == 1);
}

}  // namespace diraraz
