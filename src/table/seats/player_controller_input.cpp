// The user's gestures on the hand. A press selects a card, sliding on selects more, a tap on a
// selected card clears the selection, and a drag upward lifts a finished selection to play it.
// The arrow keys move the focus along the cards that the pointer can reach, and Space taps the
// focused one.
#include <algorithm>
#include <cmath>

#include "table/seats/player_controller.h"

namespace diraraz {
namespace {

// What the pointer must travel on the canvas for a press to be no tap, whatever the window.
constexpr float kDragDistance = 30;

}  // namespace

void PlayerController::OnPointerDown(Card& card, const ui::PointerEvent& event) {
  if (!TakesInput()) return;
  pointerDownPosi_ = event.position;
  downCardSelectFrag_ = card.IsSelect();

  const bool covered = card.IsCover();
  if (covered && !SelectionIsFixed()) HandReset(true);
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
  if (TakesInput() && isTap && downCardSelectFrag_ && !SelectionIsFixed()) HandReset(true);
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

void PlayerController::OnKey(ui::Key key) {
  if (key == ui::Key::Left || key == ui::Key::Right) MoveKeyFocus(key == ui::Key::Right ? 1 : -1);
  if (key == ui::Key::Space) {
    if (const Card* card = KeyFocusCard()) ui::Keys::Click(card->View());
  }
}

// The first press shows the focus where it was last, or where the turn has set it: on that card,
// or on the one that has taken its place in the hand. Before either it starts from the end of the
// hand that it moves from.
void PlayerController::MoveKeyFocus(int step) {
  const CardList& hand = Hand();
  const int count = static_cast<int>(hand.size());
  const auto focused = std::ranges::find(hand, KeyFocusCard());
  const auto last = std::ranges::find(hand, keyFocusId_, &Card::Id);
  int at = step > 0 ? 0 : count - 1;
  if (focused != hand.end()) {
    at = static_cast<int>(focused - hand.begin()) + step;
  } else if (last != hand.end()) {
    at = static_cast<int>(last - hand.begin());
  } else if (keyFocusId_ >= 0) {
    const auto place = std::ranges::find_if(hand, [this](const Card* card) {
      return Card::GetGameIndex(card->Id()) >= Card::GetGameIndex(keyFocusId_);
    });
    at = std::min(static_cast<int>(place - hand.begin()), count - 1);
  }
  for (; at >= 0 && at < count; at += step) {
    if (!ui::Keys::ReachPoint(hand[at]->View())) continue;
    ui::Keys::SetFocus(hand[at]->View());
    keyFocusId_ = hand[at]->Id();
    return;
  }
}

// Each new turn the ring stands on the leftmost card that some lawful move plays, or on the
// leftmost card when none can be played, wherever it was before: a lead follows the user's own
// play, which has taken the ring with it, and Space alone must pick a card. Where no press reaches
// that card yet, the first arrow shows the ring there.
void PlayerController::StartKeyFocus() {
  if (Hand().empty()) return;
  auto playable = std::ranges::find_if(
      Hand(), [this](const Card* card) { return IsPartOfMove(diraraz::Hand{card->Id()}); });
  if (playable == Hand().end()) playable = Hand().begin();
  keyFocusId_ = (*playable)->Id();
  const ui::Node& view = (*playable)->View();
  if (ui::Keys::ReachPoint(view)) ui::Keys::SetFocus(view);
}

const Card* PlayerController::KeyFocusCard() const {
  const ui::Node focus = ui::Keys::Focus();
  if (!focus) return nullptr;
  const auto found = std::ranges::find(
      Hand(), focus, [](const Card* card) -> const ui::Node& { return card->View(); });
  return found != Hand().end() ? *found : nullptr;
}

}  // namespace diraraz
