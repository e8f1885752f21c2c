// Names the mission of a friend game on the table as play begins, and leaves by itself.
#pragma once

#include "engine/mission_type.h"
#include "foundation/widgets/animation_event_receiver.h"

namespace diraraz {

class FriendBonusPopUp {
 public:
  explicit FriendBonusPopUp(ui::View view);

  // A mission that is not known changes nothing.
  void Initialize(MissionType mission) const;

  void Show() const { popUp_.StartAnimation("Play"); }

 private:
  void AnimationFinish() const { popUp_.view.SetActive(false); }

  AnimationEventReceiver popUp_;
};

}  // namespace diraraz
