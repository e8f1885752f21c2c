/*
 * Puts a mission's picture and text on the pop-up and hides its view once the animation reports
 * its end.
 */
#include "lobby/friend/friend_bonus_pop_up.h"

#include "foundation/sprites/sprite_manager.h"
#include "lobby/friend/bonus_help_text.h"

namespace diraraz {

FriendBonusPopUp::FriendBonusPopUp(ui::View view) : popUp_(std::move(view)) {
  popUp_.SetFinishAction([this] { AnimationFinish(); });
}

void FriendBonusPopUp::Initialize(MissionType mission) const {
  const std::string_view text = BonusHelpText(mission);
  // Returns before the picture is touched, so icon and text change together.
  if (text.empty()) return;
  popUp_.view.Image("bonusIconImage").SetPicture(SpriteManager::GetMissionSprite(mission));
  popUp_.view.Label("popUpText").SetText(text);
}

}  // namespace diraraz
