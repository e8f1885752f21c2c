// The cards of one move, side by side on the field. Its view is a `CardPack`.
#pragma once

#include "foundation/widgets/animation_event_receiver.h"
#include "table/cards/card.h"

namespace diraraz {

class FieldHost;

class CardPack : public Owner {
 public:
  CardPack(ui::View view, FieldHost& host);

  const ui::View& View() const { return view_; }

  // Draws the cards in from wherever they are.
  void SetUp(CardList cards, MoveType moveType);

  // Darkens the cards, once another play lies on them.
  void SetCover();

  // Gives up the cards. The empty pack stays on the field.
  CardList Refresh();

  // Lights the pack up: for the effect of a play, or else for cards that are thrown away.
  void Effect(bool boardEffect);

  float Interval() const { return subling_ * static_cast<float>(cards_.size()); }

 private:
  void EffectReset() const;
  void EffectSE() const;

  FieldHost& host_;
  ui::View view_;
  ui::Node content_;
  AnimationEventReceiver boardPackEffect_;
  AnimationEventReceiver throwPackEffect_;
  CardList cards_;
  float subling_ = 0;      // From one card to the next.
  bool coverFrag_ = true;  // The cards are still to be darkened.
};

}  // namespace diraraz
