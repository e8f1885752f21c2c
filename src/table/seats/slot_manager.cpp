/*
 * Lays out a hand by giving each card a slot from a pool and turning that slot to its angle in the
 * fan. A layout first frees the slots of cards that have left, then finds or takes a slot for each
 * card in hand order. A slot with a null `card_` is free; slots are kept for reuse, not destroyed.
 */
#include "table/seats/slot_manager.h"

#include <algorithm>
#include <numeric>

#include "platform/scene/timers.h"

namespace diraraz {
namespace {

constexpr float kTurnSeconds = 0.2f;

}  // namespace

std::vector<float> FanShape::Angles(int count, const std::vector<int>& wide) const {
  if (count < 2) return std::vector<float>(count, 0);

  std::vector<float> weights(count, 1);
  for (const int position : wide) weights.at(position) = selectWide;
  const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
  // Five unselected cards give min(75 / 5, 14.5) = 14.5 with the default shape, so the angles run
  // 29, 14.5, 0, -14.5, -29. Ten cards share the spread at 7.5 each.
  const float step = std::min(spread / total, rotateLimit);

  std::vector<float> angles;
  float angle = (total - 1) / 2 * step;
  for (const float weight : weights) {
    angles.push_back(angle);
    angle -= step * weight;
  }
  return angles;
}

void Slot::RotateSet(float angle, bool atOnce) {
  // A glide already on its way to this angle goes on, unless the layout has to be there at once.
  if (angle == angle_ && !(atOnce && routine_.IsRunning())) return;
  angle_ = angle;
  routine_.Stop();
  if (atOnce || !Card::ActiveAnimation()) return parent_.SetRotation(angle);

  const auto turn = [this, start = parent_.Rotation()](float share) {
    // Ends on the angle itself, as a layout at once does.
    parent_.SetRotation(share >= 1 ? angle_ : LerpAngle(start, angle_, share));
  };
  routine_ = StartRoutine(*this, Tween(kTurnSeconds, turn));
}

SlotManager::SlotManager(ui::View view) : view_(std::move(view)), content_(view_.Child("slots")) {}

// The fan's shape follows its count and the canvas, so it is read anew for every layout.
void SlotManager::RoateSet(const CardList& hand, bool atOnce) {
  const int count = static_cast<int>(hand.size());
  std::vector<int> wide;
  for (int i = 0; i < count; ++i) {
    if (hand[i]->IsSelect()) wide.push_back(i);
  }
  view_.Set("count", count);
  const FanShape shape{view_.GetFloat("spread"), view_.GetFloat("rotateLimit"),
                       view_.GetFloat("selectWide")};
  const std::vector<float> angles = shape.Angles(count, wide);

  // Must come before the loop below, so that new cards can take the slots freed here.
  for (Slot* slot : std::exchange(slotList_, {})) {
    if (std::find(hand.begin(), hand.end(), slot->card_) == hand.end()) slot->card_ = nullptr;
  }
  for (int i = 0; i < count; ++i) {
    Slot* slot = FindSlot(hand[i]);
    if (!slot) slot = &TakeSlot(hand[i], angles[i]);
    slot->RotateSet(angles[i], atOnce);
    slot->parent_.SetSiblingIndex(i);
    slotList_.push_back(slot);
  }
}

Slot* SlotManager::FindSlot(const Card* card) const {
  for (const auto& slot : pool_) {
    if (slot->card_ == card) return slot.get();
  }
  return nullptr;
}

// An empty slot cannot be seen, so it jumps to its angle and the card flies straight there.
Slot& SlotManager::TakeSlot(const Card* card, float angle) {
  Slot* slot = FindSlot(nullptr);
  if (!slot) {
    const ui::View view = view_.Template("slot").Instantiate(content_);
    // The pool holds pointers, so a `Slot*` in `slotList_` stays valid when the vector grows.
    slot = pool_.emplace_back(std::make_unique<Slot>(view)).get();
  }
  slot->card_ = card;
  slot->angle_ = angle;
  slot->routine_.Stop();
  slot->parent_.SetRotation(angle);
  return *slot;
}

}  // namespace diraraz
