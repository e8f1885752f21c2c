/*
 * Gives an extra in return for a watched video and can then restart the table from a changed
 * record. The derived class binds its controls in BindDialog, before the shared close button is
 * set up, and hands WatchVideo its work as the reward.
 */
#include "table/extras/video_extra.h"

#include "base/log.h"
#include "economy/coins/video_json.h"
#include "foundation/dialogs/instant_dialog.h"
#include "foundation/scenes/scene_change.h"
#include "server/mvc_request_extensions.h"
#include "server/user_custom.h"
#include "services/ads/rewarded_video.h"
#include "table/diraraz_manager.h"

namespace diraraz {

VideoExtra::VideoExtra(ui::Button button, ui::Template dialog, DirarazManager& director)
    : button_(std::move(button)),
      dialog_(std::move(dialog), [this](ui::View view) { return Build(view); }),
      dirarazManager_(director) {}

std::unique_ptr<DialogOpenClose> VideoExtra::Build(const ui::View& view) {
  BindDialog(view);
  auto dialog = std::make_unique<DialogOpenClose>(view);
  dialog->CloseOn("close");
  return dialog;
}

void VideoExtra::WatchVideo(std::function<void()> reward, std::function<bool()> check) {
  const auto result = [this, reward = std::move(reward)](bool watched) {
    // Without a watched video the dialog is left open and the reward is dropped.
    if (!watched) {
      InstantDialog::OpenError();
      return;
    }
    dialog_->Close();
    reward();
  };
  RewardedVideo::SetUseAdVideo();
  RewardedVideo::ShowVideoRequest(*this, loadingObject_.Cover(), result, std::move(check));
}

void VideoExtra::Reload(const KyokuInit& record, std::string_view action) const {
  // The record must be sealed before the scene change starts, as the table that loads next is made
  // from it.
  dirarazManager_.resumeSave.SealWith(record);
  SceneChange::FadeInOut(SceneName::Game);

  if (!UserCustom::IsRegistered()) return;
  // The request belongs to the app, since the scene change leaves this table behind. The handler
  // copies the name into a string, because the caller's view may be gone when the reply comes.
  MvcRequestExtensions::Post<VideoJson>(
      Owner::App(), Url::Video(action), Form::Player(),
      [action = std::string(action)](const std::optional<VideoJson>& reply) {
        if (!reply) LogError("{} error", action);
      });
}

}  // namespace diraraz
