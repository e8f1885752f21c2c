#include "table/cards/card_container.h"

#include <algorithm>

#include "platform/scene/clock.h"

namespace diraraz {
namespace {

constexpr float kSublingDefault = 16;    // From one lifted card to the next.
constexpr float kSublingMax = 112;       // What all of them may take up.
constexpr float kPushAllowHeight = 100;  // On the canvas, from where the lift began.
constexpr float kFollowRate = 10;        // The share of the way to the pointer, per second.

}  // namespace

void CardContainer::SetUp(const CardList& cards) {
  cards_ = cards;
  beforeParent_.clear();
  content_.SetPosition(GetMousePosition());
  dragStartHeight_ = content_.CanvasPosition().y;

  const auto count = static_cast<float>(cards.size());
  const float spacing = std::min(kSublingDefault, kSublingMax / count);
  float x = -spacing * (count - 1) / 2;
  for (Card* card : cards) {
    beforeParent_.push_back(card->Content());
    card->SetContent(content_, {x, 0});
    x += spacing;
  }
  isDrag_ = true;
}

void CardContainer::Update() {
  if (!isDrag_) return;
  if (ui::Pointer::IsDown()) {
    const float share = std::min(kFollowRate * Time::Delta(), 1.0f);
    content_.SetPosition(Lerp(content_.Position(), GetMousePosition(), share));
    return;
  }
  isDrag_ = false;
  // On the canvas, so that the same gesture plays however large the window or the seat is drawn.
  const float rise = content_.CanvasPosition().y - dragStartHeight_;
  (rise >= kPushAllowHeight ? dropped : dragEnded).Emit();
}

CardList CardContainer::Refresh(bool resetLocalPosi) {
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    cards_[i]->RestIn(beforeParent_[i]);
    if (resetLocalPosi) cards_[i]->MoveStart(cards_[i]->GetLocalPosi());
  }
  beforeParent_.clear();
  return std::exchange(cards_, {});
}

Vec2 CardContainer::GetMousePosition() const {
  return content_.Parent().ToLocal(ui::Pointer::Position());
}

}  // namespace diraraz
