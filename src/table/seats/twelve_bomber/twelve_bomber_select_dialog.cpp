/*
 * Offers a button for each number that the engine lists and reports the chosen ones to the seat
 * after every change. The buttons themselves hold the selection; `Chosen` gathers it from those
 * active in the pool. `SetUp` must come before any tap or peek, because it stores the seat and the
 * host that these use.
 */
#include "table/seats/twelve_bomber/twelve_bomber_select_dialog.h"

#include <fmt/core.h>

#include "base/zenkaku_convert.h"
#include "engine/choices.h"
#include "foundation/dialogs/notification_dialog.h"
#include "foundation/sprites/sprite_manager.h"
#include "table/seats/player_controller_base.h"

namespace diraraz {

TwelveBomberSelectNode::TwelveBomberSelectNode(ui::View view, TwelveBomberSelectDialog& dialog)
    : button_(view) {
  button_.OnClick(*this, [this, &dialog] { dialog.Select(*this); });
}

std::string TwelveBomberSelectNode::GetStringFromValue(int value) {
  switch (value) {
    case kAce:
      return "Ａ";
    case kJack:
      return "Ｊ";
    case kQueen:
      return "Ｑ";
    case kKing:
      return "Ｋ";
    case kJokerFace:
      return "Joker";
    default:
      // Only the digits 2 to 9 are converted; 10 stays in plain digits.
      return value >= 2 && value <= 9 ? ZenkakuConvert::Convert(value) : std::to_string(value);
  }
}

void TwelveBomberSelectNode::SetInfo(int value) {
  value_ = value;
  button_.SetText(GetStringFromValue(value));
  // The pool hands out used buttons again, which may still be marked from the last bomb.
  SetSelect(false);
}

void TwelveBomberSelectNode::SetSelect(bool select) {
  isSelect_ = select;
  SpriteManager::ButtonSetting(button_, select);
}

TwelveBomberSelectDialog::TwelveBomberSelectDialog(ui::View view)
    : view_(std::move(view)),
      dialogOpenClose_(view_, {.forceChenge = true}),
      nodes_(view_.Template("number"), view_.Child("numbers"), [this](ui::View node) {
        return std::make_unique<TwelveBomberSelectNode>(node, *this);
      }) {
  view_.Child("peek").On("pressed", *this, [this] { StartConfirmation(); });
}

void TwelveBomberSelectDialog::SetUp(PlayerControllerBase& seat, SeatHost& host) {
  playerController_ = &seat;
  host_ = &host;
  // Without a bomber move on offer the range is {0, 0}, and `Select` then accepts no number.
  counts_ = Selection::FindCounts(seat.CommandCandidate(), CommandType::TwelveBomberResult)
                .value_or(Selection::CountRange{});
  // Clears what the seat may still hold from an earlier choice.
  seat.TwelveBomberNumberUpdate({});
  TextUpdate(0);

  nodes_.Clear();
  for (const int number : GameUtil::GetTwelveBomberNumbers(host.Engine())) {
    nodes_.GetObject().SetInfo(number);
  }
  dialogOpenClose_.Open();
}

void TwelveBomberSelectDialog::Select(TwelveBomberSelectNode& node) {
  CardIds chosen = Chosen();
  if (node.IsSelect()) {
    chosen.Remove(node.Value());
  } else if (chosen.size() < counts_.max) {
    // At the maximum a further number is ignored until another is given back.
    chosen.push_back(node.Value());
  } else {
    return;
  }
  node.SetSelect(!node.IsSelect());
  TextUpdate(chosen.size());
  playerController_->TwelveBomberNumberUpdate(chosen);
}

CardIds TwelveBomberSelectDialog::Chosen() const {
  CardIds chosen;
  for (const TwelveBomberSelectNode* node : nodes_.ActiveObjeList()) {
    if (node->IsSelect()) chosen.push_back(node->Value());
  }
  return chosen;
}

void TwelveBomberSelectDialog::TextUpdate(int count) const {
  // A range of {2, 2} asks for exactly two numbers, while {0, 2} allows up to two.
  const bool exact = counts_.min == counts_.max;
  const std::string amount = fmt::format("{}{}", counts_.max, exact ? "つ" : "つまで");
  view_.Label("progress").SetText(fmt::format("{0}/{1}", count, counts_.max));
  view_.Label("instruction")
      .SetRichText("数字を" + NotificationDialog::YellowRich(amount) +
                   (exact ? "選んでください" : "選ぶことができます"));
}

void TwelveBomberSelectDialog::StartConfirmation() {
  // A repeated press during a peek must not align the field again.
  if (confirmationing_) return;
  ConfirmationUpdate(true);
  host_->AlignField();
}

void TwelveBomberSelectDialog::ConfirmationUpdate(bool peeking) {
  confirmationing_ = peeking;
  view_.Set("peeking", peeking);
}

void TwelveBomberSelectDialog::Update() {
  // The peek ends once the pointer is up, even if it has left the button.
  if (confirmationing_ && !ui::Pointer::IsDown()) ConfirmationUpdate(false);
}

}  // namespace diraraz
