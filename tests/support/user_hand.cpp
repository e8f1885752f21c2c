#include "support/user_hand.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "table/seats/player_controller.h"

namespace diraraz {
namespace {

// From the middle of a card to the strip at its left that no neighbour covers.
constexpr Vec2 kIndexOffset{-26, 24};

Vec2 Turned(Vec2 offset, float degrees) {
  const float angle = degrees * std::numbers::pi_v<float> / 180;
  return {offset.x * std::cos(angle) - offset.y * std::sin(angle),
          offset.x * std::sin(angle) + offset.y * std::cos(angle)};
}

}  // namespace

bool UserHand::IsAsked() const {
  return seat_.IsMyTurn() && seat_.TakesInput() && !seat_.CommandCandidate().empty();
}

Vec2 UserHand::IndexOf(int cardId) const {
  const Card* card = seat_.FindCard(cardId);
  if (!card) throw std::logic_error("The user holds no " + CardUtil::GetCardString(cardId));
  const ui::View& view = card->View();
  Vec2 before;
  do {
    before = view.CanvasPosition();
    app_.Step();
  } while (view.CanvasPosition() != before || std::ranges::any_of(seat_.Hand(), &Card::IsMoving));
  return before + Turned(kIndexOffset * card->Content().Scale(), view.CanvasRotation());
}

Hand UserHand::Selected() const {
  Hand ids;
  for (const Card* card : seat_.GetSelectCard()) ids.Add(card->Id());
  return ids;
}

void UserHand::Play(Command move) const {
  if (!Selected().empty()) app_.TapNamed("resetButton");
  if (move.data.empty()) return app_.TapNamed("passButton");

  if (move.Has(CommandType::TwelveBomberResult)) {
    PickNumbers(move);
  } else {
    PickCards(move);
  }
  app_.TapNamed("pushButton");
  if (app_.Sees("革命を起こしますか？")) app_.Tap(move.IsRevolution() ? "革命する" : "革命しない");
}

void UserHand::PickCards(const Command& move) const {
  for (int i = 0; i < move.data.size(); ++i) {
    const int id = move.IsAllWild() ? seat_.Hand().at(i)->Id() : move.data[i];
    if (!Selected().Contains(id)) TapCard(id);
  }
}

void UserHand::PickNumbers(const Command& move) const {
  constexpr int kLowestNumber = 3;
  for (int i = 0; i < move.data.size(); ++i) {
    const int number = move.IsAllWild() ? kLowestNumber + i : move.data[i];
    app_.Tap(TwelveBomberSelectNode::GetStringFromValue(number));
  }
}

void UserHand::PlayAnyMove() const {
  const auto cardCount = [](const Command& move) { return move.data.size(); };
  Play(*std::ranges::max_element(seat_.CommandCandidate(), {}, cardCount));
}

}  // namespace diraraz
