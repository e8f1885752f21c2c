// Keeps the lasting signs on the table in step with the engine: the direction of play, the bind and
// its suits, the stairs, and the cloth, which turns crimson under a revolution. Only a change is
// animated.
#pragma once

#include <optional>
#include <string>

#include "foundation/widgets/animation_event_receiver.h"
#include "table/effects/carousel.h"

namespace diraraz {

class GM;
struct Effect;

class BoardEffectDisplay : public Owner {
 public:
  // The views are a `BoardIndicators` and a `TableBackground`.
  BoardEffectDisplay(ui::View indicators, ui::View background);

  // What changes together with the cut-in of a play: the direction and the cloth.
  void SetUpFast(const GM& gM);

  // What the next player has to follow: the bind and the stairs.
  void SetUpLate(const GM& gM);

  void ChengeRevolution(bool isRevolution);

  // The picture of the cloth, for the canvas as it is shaped now.
  static std::string ClothSprite(bool isRevolution);
  // The size at which the cloth shows, in the table's units.
  static Vec2 ClothSize();

  // The name of the bind in force, if there is one.
  static Carousel::Entries GetBoundString(const Effect& effect);

 private:
  void ChangeDirection(bool isReverse);
  Routine ChangeBack();

  AnimationEventReceiver boundRoot_;
  AnimationEventReceiver stairs_;
  AnimationEventReceiver normalOrder_;
  AnimationEventReceiver reverseOrder_;
  Carousel boundEffectStrings_;
  ui::Image backBeforeImage_;
  ui::Image backAfterImage_;
  RoutineHandle backChangeRoutine_;

  // What is on show.
  bool nowRevolution_ = false;
  bool beforeBound_ = false;
  bool beforeStairs_ = false;
  std::optional<bool> beforeReverse_;
};

}  // namespace diraraz
