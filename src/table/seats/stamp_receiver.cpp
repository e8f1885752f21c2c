#include "table/seats/stamp_receiver.h"

#include "base/log.h"
#include "table/extras/stamps/stamp_effect.h"
#include "table/extras/stamps/stamp_select_manager.h"

namespace diraraz {

bool StampReceiver::IsPlaying() const {
  return animationEventReceiver_ && animationEventReceiver_->IsActive();
}

void StampReceiver::ShowStamp(int id) {
  if (!StampSelectManager::Active()) {
    LogInfo("スタンプがミュートだよ{0}", id);
    return;
  }
  if (!StampEffect::Exists(id)) {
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
  StampEffect::SetUp(animationEventReceiver_->Child("stamp"), id);
  animationEventReceiver_->SetActive(true);
  animationEventReceiver_->Animator().Play("Anime");
}

}  // namespace diraraz
