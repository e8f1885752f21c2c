// The user's gestures on the hand. A press selects a card, sliding on selects more, a tap on a
// selected card clears the selection, and a drag upward lifts a finished selection to play it.
#include <cmath>

#include "table/seats/player_controller.h"

namespace diraraz {
namespace {

// What the pointer must travel for a press to be no tap.
constexpr float kDragDistance = 30;

}  // namespace

void PlayerController::OnPointerDown(Card& card, const ui::PointerEvent& event) {
  if (!TakesInput()) return;
  pointerDownPosi_ = event.position;
  downCardSelectFrag_ = card.IsSelect();

  const bool covered = card.IsCover();
  if (covered) HandReset(true);
  if (handState_ == HandState::PointerDown || handState_ == HandState::Draging) return;
  handState_ = HandState::PointerDown;
  if (!covered) SelectCheck(card);
}

void PlayerController::OnPointerEnter(Card& card, const ui::PointerEvent&) {
  if (TakesInput() && handState_ == HandState::PointerDown && !card.IsCover()) SelectCheck(card);
}

void PlayerController::OnPointerUp(Card&, const ui::PointerEvent& event) {
  if (handState_ != HandState::PointerDown) return;
  const Vec2 travel = event.position - pointerDownPosi_;
  const bool isTap = std::hypot(travel.x, travel.y) <= kDragDistance;
  if (TakesInput() && isTap && downCardSelectFrag_) HandReset(true);
  handState_ = pushButton_.IsActive() ? HandState::IdlePush : HandState::IdleNonPush;
}

void PlayerController::OnDrag(Card&, const ui::PointerEvent& event) {
  if (!TakesInput() || !cardDragActive_ || cardContainer_.IsDrag()) return;
  if (!pushButton_.IsActive() || event.position.y - pointerDownPosi_.y <= kDragDistance) return;

  // A choice may be answered with no card at all, but not by a drag with nothing in it.
  const CardList selected = GetSelectCard();
  if (selected.empty()) return;
  handState_ = HandState::Draging;
  cardContainer_.SetUp(selected);
}

void PlayerController::OnDrop() {
  if (!TakesInput()) return OnEndDrag();
  if (handState_ != HandState::Draging) return;
  Push();
  handState_ = HandState::IdlePush;
}

void PlayerController::OnEndDrag() {
  if (handState_ != HandState::Draging) return;
  cardContainer_.Refresh(true);
  handState_ = HandState::IdlePush;
}

void PlayerController::SelectCheck(const Card& card) {
  if (!IsMyTurn() || card.IsSelect()) return;
  const diraraz::Hand added = Selection::CardsForTap(CommandCandidate(), SelectedIds(), card.Id());
  if (added.empty()) {
    SelectRefresh(true);
  } else {
    for (Card* held : Hand()) {
      if (added.Contains(held->Id())) held->Select(true);
    }
    Host().PlaySeGame(Sound::Name::card_trade);
  }
  UpdateCover();
}

}  // namespace diraraz
