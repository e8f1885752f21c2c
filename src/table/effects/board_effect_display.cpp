/*
 * Compares the engine's state with what is on show and animates the difference. The `before...`
 * flags and `nowRevolution_` hold the shown state, and each is swapped for the new value in the
 * same step that compares it, so repeated calls with an unchanged state start nothing. The cloth
 * is made of two images: the old one stays beneath while the new one fades in.
 */
#include "table/effects/board_effect_display.h"

#include <algorithm>

#include "engine/gm.h"
#include "platform/scene/timers.h"
#include "platform/ui/stage.h"

namespace diraraz {
namespace {

constexpr float kBackChangeTime = 0.7f;
// The view box of the wide cloth, which `TableBackground` shows whole up to that width.
constexpr Vec2 kWideClothSize{1920, 800};

// With `isOpen` false and `open` true this plays "Open" and stores true; a second call with true
// then does nothing.
void OpenOrClose(const AnimationEventReceiver& indicator, bool& isOpen, bool open) {
  if (std::exchange(isOpen, open) != open) indicator.StartAnimation(open ? "Open" : "Close");
}

// The suits that the next play must have; none when any will do.
SuitList BoundSuits(const Effect& effect, bool fieldIsEmpty) {
  // The order is a precedence: the down number's suits win over a bind of several suits, and that
  // over a single suit. The single suit counts only while something lies on the field.
  if (effect.downNumberBound && !effect.downNumberSults.empty()) return effect.downNumberSults;
  if (!effect.suitBoundMulti.empty()) return effect.suitBoundMulti;
  if (effect.suitBound && !fieldIsEmpty) return {*effect.suitBound};
  return {};
}

}  // namespace

BoardEffectDisplay::BoardEffectDisplay(ui::View indicators, ui::View background)
    : boundRoot_(indicators.Child("boundRoot")),
      stairs_(indicators.Child("stairs")),
      normalOrder_(indicators.Child("normalOrder")),
      reverseOrder_(indicators.Child("reverseOrder")),
      boundEffectStrings_([boundText = indicators.Label("boundText")](std::string_view name) {
        boundText.SetText(name);
      }),
      backBeforeImage_(background.Image("backBeforeImage")),
      backAfterImage_(background.Image("backAfterImage")) {
  // Matches the initial `nowRevolution_`, so a first call without a revolution has nothing to
  // change.
  backAfterImage_.SetPicture(ClothSprite(false));
  // A resize mid-fade leaves the fade to finish on the other shape's cloth.
  ui::Stage::CanvasChanged().Subscribe(*this, [this] {
    backBeforeImage_.SetPicture(ClothSprite(!nowRevolution_));
    backAfterImage_.SetPicture(ClothSprite(nowRevolution_));
  });
}

Vec2 BoardEffectDisplay::ClothSize() {
  if (!ui::Stage::Landscape()) return kCanvasSize;
  const float width = std::max(kWideClothSize.x, ui::Stage::CanvasSize().x);
  // The height follows the width in the proportion of the wide cloth: a canvas 2400 wide gives
  // 2400 by 1000, and one narrower than 1920 still gives 1920 by 800.
  return {width, width * kWideClothSize.y / kWideClothSize.x};
}

std::string BoardEffectDisplay::ClothSprite(bool isRevolution) {
  const std::string cloth = isRevolution ? "backgrounds/table_revolution" : "backgrounds/table";
  return ui::Stage::Landscape() ? cloth + "_wide" : cloth;
}

void BoardEffectDisplay::SetUpFast(const GM& gM) {
  ChangeDirection(gM.effect.isReverse);
  ChengeRevolution(gM.effect.isRevolution);
}

void BoardEffectDisplay::SetUpLate(const GM& gM) {
  const Effect& effect = gM.effect;
  const std::vector<Command>& ba = gM.board.ba;
  OpenOrClose(boundRoot_, beforeBound_, effect.IsBound() || effect.downNumberBound);
  // Only the latest play decides about the stairs. The test for an empty field must come first, as
  // `back()` needs an element.
  OpenOrClose(stairs_, beforeStairs_, !ba.empty() && ba.back().Has(CommandType::Stairs));

  std::vector<int> boundSult;
  for (const Suit suit : BoundSuits(effect, ba.empty()))
    boundSult.push_back(static_cast<int>(suit));
  // Set on every call, even with an empty list, so that the suits of an ended bind go away.
  boundRoot_.view.Set("boundSult", boundSult);
  boundEffectStrings_.Set(GetBoundString(effect));
}

// Only one name is given at a time. A suit bind together with a number bind has a name of its own,
// so it is tested before the number bind alone.
Carousel::Entries BoardEffectDisplay::GetBoundString(const Effect& effect) {
  if (effect.downNumberBound) return {"逆縛り"};
  if (effect.suitBound || !effect.suitBoundMulti.empty()) {
    return {effect.numberBound ? "激しば" : "縛り"};
  }
  if (effect.numberBound) return {"数しば"};
  return {};
}

// The old direction leaves before the new one comes.
void BoardEffectDisplay::ChangeDirection(bool isReverse) {
  // `beforeReverse_` starts without a value, which equals neither direction, so the first call
  // always opens an arrow, even for the normal direction.
  if (std::exchange(beforeReverse_, isReverse) == isReverse) return;
  AnimationEventReceiver& act = isReverse ? reverseOrder_ : normalOrder_;
  AnimationEventReceiver& nonAct = isReverse ? normalOrder_ : reverseOrder_;

  act.SetFinishAction({});  // Left from when it last gave way, and would turn the arrows back.
  if (!nonAct.view.IsActive()) return act.StartAnimation("Open");
  // The captured references name members, not locals, so the action may run long after this method
  // has returned.
  nonAct.SetFinishAction([&act, &nonAct] {
    nonAct.view.SetActive(false);
    act.StartAnimation("Open");
  });
  nonAct.StartAnimation("Close");
}

void BoardEffectDisplay::ChengeRevolution(bool isRevolution) {
  if (std::exchange(nowRevolution_, isRevolution) == isRevolution) return;
  // Two fades at once would both write the alpha of `backAfterImage_`.
  backChangeRoutine_.Stop();
  backChangeRoutine_ = StartRoutine(*this, ChangeBack());
}

Routine BoardEffectDisplay::ChangeBack() {
  // `nowRevolution_` has already turned, so its opposite is the cloth being left. It is put
  // beneath before the other image goes transparent, or the table would show through.
  backBeforeImage_.SetPicture(ClothSprite(!nowRevolution_));
  backBeforeImage_.SetActive(true);
  backAfterImage_.SetPicture(ClothSprite(nowRevolution_));
  co_await Tween(kBackChangeTime, [this](float share) { backAfterImage_.SetAlpha(share); });
  backBeforeImage_.SetActive(false);
}

}  // namespace diraraz
