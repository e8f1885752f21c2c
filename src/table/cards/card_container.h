// Carries the cards that the user drags out of the hand, and tells on release whether they have
// risen far enough on the canvas to be played.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/signal.h"
#include "table/cards/card.h"

namespace diraraz {

class CardContainer : public Component {
 public:
  // `content` is a pivot above the seats.
  explicit CardContainer(ui::Node content) : content_(std::move(content)) {}

  // Lifts the cards, which then follow the pointer until it is released.
  void SetUp(const CardList& cards);
  bool IsDrag() const { return isDrag_; }

  // Hands the cards back to where they came from. With `resetLocalPosi` they glide to their places.
  CardList Refresh(bool resetLocalPosi);

  Signal<> dropped;    // Released high enough.
  Signal<> dragEnded;  // Released too low.

 private:
  void Update() override;
  Vec2 GetMousePosition() const;

  ui::Node content_;
  CardList cards_;
  std::vector<ui::Node> beforeParent_;
  float dragStartHeight_ = 0;  // Where the lift began, on the canvas.
  bool isDrag_ = false;
};

}  // namespace diraraz
