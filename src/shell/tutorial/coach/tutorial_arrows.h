// Arrows at the learner's cards and buttons. They follow what they point at as it moves, and stand
// beside it, never on it.
#pragma once

#include <vector>

#include "engine/hand.h"
#include "platform/scene/component.h"
#include "platform/ui/view.h"

namespace diraraz {

class PlayerController;

class TutorialArrows : public Component {
 public:
  TutorialArrows(ui::View view, PlayerController& seat);

  void PointAt(Hand cards) { Show(cards, false); }

  // Points at the cards that are still to be picked, and at the button that makes the move as soon
  // as there is one.
  void LeadThrough(Hand cards) { Show(cards, true); }

  void Hide() { Show({}, false); }

 private:
  struct Pose {
    Vec2 tip;  // On the canvas.
    float rotation;
  };

  void Update() override;
  void Show(Hand cards, bool leads);
  std::vector<Pose> Poses() const;

  ui::View view_;
  PlayerController& seat_;
  std::vector<ui::Node> buttons_;
  std::vector<ui::Node> arrows_;
  Hand cards_;
  bool leads_ = false;
};

}  // namespace diraraz
