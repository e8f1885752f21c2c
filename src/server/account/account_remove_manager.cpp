/*
 * Shows how the deletion request stands, from the status saved on the device. The constructor
 * displays that status, and `Start` asks the server unless the deletion is already recorded as
 * done. Only a reply that confirms it changes the saved status and the display.
 */
#include "server/account/account_remove_manager.h"

#include "foundation/save/save_data.h"
#include "platform/scene/app.h"
#include "server/user_custom.h"

namespace diraraz {
namespace {

constexpr std::string_view kDeleteRequestString =
    "アカウント削除申請中です。\nアカウント削除対応まで今しばらくお待ち下さい。";
constexpr std::string_view kDeleteRequestComplete =
    "削除対応完了しました。\nアプリをアンインストールして下さい。";

constexpr int kCheckTimeout = 10;

bool IsDeleted() { return SaveData::AccountDeleteRequest.Get() == UserDto::kDeletionDone; }

}  // namespace

AccountRemoveManager::AccountRemoveManager() {
  view_.Button("quit").OnClick(*this, App::Quit);
  ShowState();
}

void AccountRemoveManager::Start() {
  if (IsDeleted()) return;

  // The request belongs to the app and only `show` is bound to this scene, so the status is saved
  // even if the scene has gone.
  const auto receive = [show = Bind([this] { ShowState(); })](const auto& reply) mutable {
    if (!reply || !reply->User || reply->User->account_status != UserDto::kDeletionDone) return;
    // Must come before `show`, which reads the saved status again.
    SaveData::AccountDeleteRequest.Set(UserDto::kDeletionDone);
    show();
  };
  UserCustom::NewLogin(Owner::App(), receive, kCheckTimeout,
                       SaveData::AccountRemoveRequestGenerateId.Get());
}

void AccountRemoveManager::ShowState() const {
  view_.Set("done", IsDeleted());
  stateText_.SetText(IsDeleted() ? kDeleteRequestComplete : kDeleteRequestString);
}

}  // namespace diraraz
