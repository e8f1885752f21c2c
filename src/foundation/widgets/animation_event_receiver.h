// An animated item that shows itself when it is played and tells when its clip is over.
#pragma once

#include <string_view>

#include "platform/scene/signal.h"
#include "platform/ui/view.h"

namespace diraraz {

class AnimationEventReceiver : public Owner {
 public:
  explicit AnimationEventReceiver(ui::View item) : view(item), animator(item.Animator()) {
    animator.OnEnd(*this, [this](const std::string&) { animationFinish.Emit(); });
  }

  void StartAnimation(std::string_view stateName) const {
    view.SetActive(true);
    animator.Play(stateName);
  }

  bool IsAnimation() const { return animator.IsPlaying(); }

  // Runs `action` at the end of every clip, in place of the action given before.
  void SetFinishAction(std::function<void()> action) {
    finishAction_.DropBound();
    if (action) animationFinish.Subscribe(finishAction_, std::move(action));
  }

  const ui::View view;
  const ui::Animator animator;  // Events within a clip are heard here.
  Signal<> animationFinish;

 private:
  Owner finishAction_;
};

}  // namespace diraraz
