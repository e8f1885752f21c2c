/*
 * Places one arrow at each listed card of the hand that is not yet selected and, when the learner
 * is led through a move, one beside each button on show. Show stores what to point at. Update then
 * works out all poses afresh from the seat, so arrows follow moving cards, and a selected card
 * loses its arrow without a call from outside.
 */
#include "shell/tutorial/coach/tutorial_arrows.h"

#include "platform/ui/stage.h"
#include "table/seats/player_controller.h"

namespace diraraz {
namespace {

constexpr float kFromAbove = 0;
constexpr float kFromTheLeft = 90;
constexpr float kButtonGap = 4;

}  // namespace

TutorialArrows::TutorialArrows(ui::View view, PlayerController& seat)
    : view_(std::move(view)),
      seat_(seat),
      buttons_{seat.View().Child("passButton"), seat.View().Child("pushButton")} {
  // A resize lays the hand out anew at once, and the arrows go with it before the next drawing.
  ui::Stage::CanvasChanged().Subscribe(*this, [this] { Update(); });
}

void TutorialArrows::Show(Hand cards, bool leads) {
  cards_ = cards;
  leads_ = leads;
  Update();
}

void TutorialArrows::Update() {
  const std::vector<Pose> poses = Poses();
  while (arrows_.size() < poses.size()) arrows_.push_back(view_.Template("arrow").Instantiate());

  for (std::size_t i = 0; i < arrows_.size(); ++i) {
    // Arrows are kept for reuse and never removed. If three were needed before and one is now,
    // arrows 1 and 2 are only hidden.
    arrows_[i].SetActive(i < poses.size());
    if (i >= poses.size()) continue;
    arrows_[i].SetPosition(view_.ToLocal(poses[i].tip));
    arrows_[i].SetRotation(poses[i].rotation);
  }
}

std::vector<TutorialArrows::Pose> TutorialArrows::Poses() const {
  std::vector<Pose> poses;
  for (const Card* card : seat_.Hand()) {
    if (!cards_.Contains(card->Id()) || card->IsSelect()) continue;
    poses.push_back({card->View().Child("aboveIndex").CanvasPosition(), kFromAbove});
  }
  for (const ui::Node& button : buttons_) {
    if (!leads_ || !button.IsShown()) continue;
    // The tip lies half a width and the gap left of the button's position. For a button 100 wide
    // that is -100 / 2 - 4 = -54.
    const Vec2 toLeftEdge{-button.Size().x / 2 - kButtonGap, 0};
    poses.push_back({button.CanvasPosition() + toLeftEdge, kFromTheLeft});
  }
  return poses;
}

}  // namespace diraraz
