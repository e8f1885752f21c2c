#include "table/seats/stamp_receiver.h"

#include "base/log.h"
#include "economy/stamps/stamp_effect.h"
#include "table/extras/stamps/stamp_select_manager.h"

namespace diraraz {

bool StampReceiver::IsPlaying() const {
  return animationEventReceiver_ && animationEventReceiver_->IsActive();
}

// The stamps come from other players, who may send them by the thousand: their lines are folded.
void StampReceiver::ShowStamp(int id) {
  if (!StampSelectManager::Active()) {
    LogFolded(LogLevel::Info, "stamp.muted", "スタンプがミュートだよ{0}", id);
    return;
  }
  if (!StampEffect::Exists(id)) {
    LogFolded(LogLevel::Error, "stamp.unknown", "存在しないスタンプを表示しようとしてるよ{0}", id);
    return;
  }
  if (IsPlaying()) {
    LogFolded(LogLevel::Info, "stamp.busy", "他のスタンプがアニメーション中だよ{0}", id);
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
