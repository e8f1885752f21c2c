#include "table/seats/stamp_receiver.h"

#include <fmt/core.h>

#include "base/log.h"
#include "foundation/settings/setting_manager.h"
#include "table/table_mode.h"

namespace diraraz {

std::string StampReceiver::StampPicture(int id) { return fmt::format("stamps/{}", id); }

bool StampReceiver::IsPlaying() const {
  return animationEventReceiver_ && animationEventReceiver_->IsActive();
}

void StampReceiver::ShowStamp(int id) {
  if (!TableMode::OnlineMode() || !SettingManager::GetKeyBool(SettingType::Stamp)) {
    LogInfo("スタンプがミュートだよ{0}", id);
    return;
  }
  const std::string picture = StampPicture(id);
  if (id < 1 || !ui::Image::Exists(picture)) {
    LogError("存在しないスタンプを表示しようとしてるよ{0}", id);
    return;
  }
  if (IsPlaying()) {
    LogInfo("他のスタンプがアニメーション中だよ{0}", id);
    return;
  }
  if (!animationEventReceiver_) {
    ui::Screen& frame = animationEventReceiver_.emplace("table/seats/StampFrame.qml", place_);
    // The frame hides itself at its end, or every later stamp would be dropped.
    frame.Animator().OnEnd(*this, [this](const std::string&) {
      if (animationEventReceiver_) animationEventReceiver_->SetActive(false);
    });
  }
  animationEventReceiver_->Image("stamp").SetPicture(picture);
  animationEventReceiver_->SetActive(true);
  animationEventReceiver_->Animator().Play("Anime");
}

}  // namespace diraraz
