#include "lobby/friend/friend_bonus_pop_up.h"

#include <fmt/core.h>

#include "lobby/friend/bonus_help_text.h"

namespace diraraz {

FriendBonusPopUp::FriendBonusPopUp(ui::View view) : popUp_(std::move(view)) {
  popUp_.SetFinishAction([this] { AnimationFinish(); });
}

void FriendBonusPopUp::Initialize(MissionType mission) const {
  const auto index = static_cast<std::size_t>(mission);
  if (index >= kBonusHelpText.size()) return;
  popUp_.view.Image("bonusIconImage").SetPicture(fmt::format("missions/{}", index));
  popUp_.view.Label("popUpText").SetText(kBonusHelpText[index]);
}

}  // namespace diraraz
