// Spreads a hand as a fan, whose view is a `Fan`. Each card lies in a slot, and the slots turn
// about one point below the hand.
#pragma once

#include <memory>
#include <vector>

#include "table/cards/card.h"

namespace diraraz {

struct FanShape {
  float spread = 75;          // The angle that all slots share, in degrees.
  float rotateLimit = 14.5f;  // The most that one slot takes of it.
  float selectWide = 1;       // How many shares a selected slot takes.

  // From the leftmost slot, which leans left, to the rightmost. `wide` lists the selected slots.
  std::vector<float> Angles(int count, const std::vector<int>& wide) const;
};

class Slot : public Owner {
 public:
  explicit Slot(ui::View view) : parent_(view), content_(view.Child("cardPlace")) {}

  const ui::Node& Content() const { return content_; }
  void RotateSet(float angle, bool atOnce = false);

 private:
  friend class SlotManager;

  ui::Node parent_;
  ui::Node content_;
  const Card* card_ = nullptr;
  float angle_ = 0;
  RoutineHandle routine_;
};

class SlotManager {
 public:
  explicit SlotManager(ui::View view);

  // Gives every card of the hand a slot. A card keeps the one it has, so that only the change of
  // each angle is seen, and a press on the card outlasts the new layout. A layout `atOnce` turns
  // the slots without a glide.
  void RoateSet(const CardList& hand, bool atOnce = false);

  // In the order of the hand.
  const std::vector<Slot*>& SlotList() const { return slotList_; }

 private:
  Slot* FindSlot(const Card* card) const;
  Slot& TakeSlot(const Card* card, float angle);

  ui::View view_;
  ui::Node content_;
  std::vector<std::unique_ptr<Slot>> pool_;
  std::vector<Slot*> slotList_;
};

}  // namespace diraraz
