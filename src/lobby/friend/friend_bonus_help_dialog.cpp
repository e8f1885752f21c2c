/*
 * Fills the mission help list with one row per entry of `kBonusHelpText`, cloned from a template
 * when `DialogCreate` first runs, while the frame's own dialog object handles opening and closing.
 */
#include "lobby/friend/friend_bonus_help_dialog.h"

#include "foundation/sprites/sprite_manager.h"
#include "lobby/friend/bonus_help_text.h"

namespace diraraz {

FriendBonusHelpNode::FriendBonusHelpNode(ui::View view, std::string_view helpSprite,
                                         std::string_view helpString)
    : view(std::move(view)) {
  this->view.Image("bonusIcon").SetPicture(helpSprite);
  this->view.Label("helpText").SetText(helpString);
  this->view.SetActive(true);
}

FriendBonusHelpDialog::FriendBonusHelpDialog(ui::View view)
    : view_(std::move(view)), dialog_(view_.Child("helpFrame")) {
  dialog_.CloseOn("close");
}

void FriendBonusHelpDialog::DialogCreate() {
  if (isCreated_) return;
  isCreated_ = true;
  const ui::Template nodeOriginal = view_.Template("nodeOriginal");
  const ui::View nodeParent = view_.Child("nodeParent").Child("content");
  // The index also serves as the `MissionType`, so the texts must keep the enum's order, or a row
  // would pair one mission's picture with another's text.
  for (std::size_t i = 0; i < kBonusHelpText.size(); ++i) {
    const auto mission = static_cast<MissionType>(i);
    nodeList_.emplace_back(nodeOriginal.Instantiate(nodeParent),
                           SpriteManager::GetMissionSprite(mission), kBonusHelpText[i]);
  }
}

}  // namespace diraraz
