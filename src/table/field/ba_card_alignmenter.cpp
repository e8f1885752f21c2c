/*
 * Slides the packs to evenly spaced points on a diagonal around the middle and turns them straight
 * on the way. Each pack has its own tween, bound to this owner, so that Stop ends them together.
 */
#include "table/field/ba_card_alignmenter.h"

#include <algorithm>

#include "platform/scene/timers.h"
#include "table/field/card_pack.h"

namespace diraraz {
namespace {

constexpr float kSublingDefault = 20;
constexpr float kSublingMax = 40;
constexpr float kTimeMax = 0.7f;

// Position and tilt are read once, when the move is made, so the easing starts from where the pack
// lies then.
Routine Straighten(ui::Node pack, Vec2 target) {
  return Tween(kTimeMax,
               [pack, target, from = pack.Position(), tilt = pack.Rotation()](float share) {
                 const float eased = Easing::Get(EasingType::CircOut, share);
                 pack.SetPosition(Lerp(from, target, eased));
                 pack.SetRotation(LerpAngle(tilt, 0, eased));
               });
}

}  // namespace

void BaCardAlignmenter::SetUp(const std::vector<CardPack*>& packs) {
  if (packs.empty()) return;
  Stop();
  const auto count = static_cast<float>(packs.size());
  // Four packs, the first with one card, give min(16 * 20, 40 / 4) = 10, so x runs through -15,
  // -5, 5 and 15.
  const float step = std::min(packs.front()->Interval() * kSublingDefault, kSublingMax / count);

  float place = -(count - 1) / 2;
  for (const CardPack* pack : packs) {
    const float x = step * place++;
    StartRoutine(*this, Straighten(pack->View(), {x, -x}));
  }
}

}  // namespace diraraz
