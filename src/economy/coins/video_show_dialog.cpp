/*
 * Fills the coins dialog from a reply, plays the coin sound and saves the balance. `SetUp` does
 * not open the dialog, so its caller follows it with `Open`.
 */
#include "economy/coins/video_show_dialog.h"

#include <fmt/core.h>

#include "foundation/save/save_data.h"
#include "foundation/sound/sound_manager.h"

namespace diraraz {

VideoShowDialog::VideoShowDialog(ui::View view)
    : Singleton(this), dialog(view), getCoinInfo_(view.Label("getCoinInfo")) {
  dialog.CloseOn("ok");
}

void VideoShowDialog::TakeBalance(const VideoJson& videoJson) { SaveData::SetCoin(videoJson.coin); }

void VideoShowDialog::SetUp(const VideoJson& videoJson) {
  getCoinInfo_.SetText(fmt::format("{}", videoJson.getCoin));
  SoundManager::PlaySe(Sound::Name::coin);
  TakeBalance(videoJson);
}

}  // namespace diraraz
