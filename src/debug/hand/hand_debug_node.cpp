/*
 * Binds one card's view to the editor: a press passes this node itself to `Select`, so the editor
 * sees whatever card the latest `Init` stored. The handler refers to the editor, which must
 * outlive the node.
 */
#include "debug/hand/hand_debug_node.h"

#include "debug/hand/hand_debug_manager.h"
#include "foundation/sprites/sprite_manager.h"

namespace diraraz {

HandDebugNode::HandDebugNode(ui::View view, HandDebugManager& owner) : view_(std::move(view)) {
  view_.PointerArea("touch").OnPress(
      *this, [this, &owner](const ui::PointerEvent&) { owner.Select(*this); });
}

void HandDebugNode::Init(int id, bool isCover) {
  id_ = id;
  isCover_ = isCover;
  view_.Set("picture", SpriteManager::GetCardSprite(id));
  view_.Set("covered", isCover);
}

}  // namespace diraraz
