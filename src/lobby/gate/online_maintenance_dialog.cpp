/*
 * Decides whether online play may start, and otherwise opens a dialog with the reason; closing it
 * may open the update page and may leave for another scene.
 */
#include "lobby/gate/online_maintenance_dialog.h"

#include "foundation/dialogs/link_dialog.h"
#include "foundation/scenes/scene_change.h"

namespace diraraz {

OnlineMaintenanceDialog::OnlineMaintenanceDialog(ui::View view, SceneName sceneLoad)
    : dialog_(view),
      text_(view.Label("message")),
      closeButton_(view.Button("close")),
      sceneLoad_(sceneLoad) {
  closeButton_.OnClick(*this, [this] { Close(); });
  // The back key may shut the dialog just where there is no scene to leave for; otherwise the way
  // out is the button, which changes the scene.
  dialog_.CloseOnBackKey(sceneLoad == SceneName::None);
}

void OnlineMaintenanceDialog::CheckAndPlay(std::string_view error,
                                           const std::function<void()>& play,
                                           MstManager::Mode mode) {
  // The first reason that holds wins: a load error, then a needed update, then maintenance or a
  // remaining sleep time. `play` runs when none does.
  if (!error.empty()) {
    Show(error);
  } else if (MstManager::IsVersionUp(mode)) {
    Show(MstManager::VersionText(mode), MstManager::UpdateURL(mode));
  } else if (MstManager::IsMaintenance(mode) || MstManager::SleepRestTime(mode) > 0) {
    Show(MstManager::MaintenanceText(mode));
  } else if (play) {
    play();
  }
}

void OnlineMaintenanceDialog::Show(std::string_view text, std::string url) {
  text_.SetRichText(text);
  // Replaced at every showing, so the link of an earlier update message does not stay behind a
  // later text without one.
  url_ = std::move(url);
  closeButton_.SetText(url_.empty() ? "閉じる" : "更新ページを開く");
  dialog_.Open();
}

void OnlineMaintenanceDialog::Close() {
  if (!url_.empty()) LinkDialog::OpenWebUrl(url_);
  if (sceneLoad_ == SceneName::None) {
    dialog_.Close();
  } else {
    SceneChange::FadeInOut(sceneLoad_);
  }
}

}  // namespace diraraz
