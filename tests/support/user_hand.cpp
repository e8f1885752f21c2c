/*
 * Turns the engine's moves into taps and drags, going by what the seat and the screen show at that
 * moment. Play clears an earlier selection, picks the cards or numbers, presses the button and
 * answers the question about a revolution. Waiting steps the app, so the turn can end in the
 * middle of a move; IsAsked is therefore read again after waits, and a lost turn ends the move
 * quietly. SlideAndDrag goes its own way, with the pointer held down throughout and no look at the
 * turn.
 */
#include "support/user_hand.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "support/sight.h"
#include "table/seats/player_controller.h"

namespace diraraz {
namespace {

// From the middle of a card to the strip at its left that no neighbour covers.
constexpr Vec2 kIndexOffset{-26, 24};

// A quarter turn, for example, takes {-26, 24} to {-24, -26}.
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
  // At least one frame passes before the hand counts as at rest. The card itself has to stand
  // still over a frame, and no other card of the hand may be moving.
  Vec2 before;
  do {
    before = view.CanvasPosition();
    app_.Step();
  } while (view.CanvasPosition() != before || std::ranges::any_of(seat_.Hand(), &Card::IsMoving));
  // The offset is scaled and turned with the card, so it still meets the index on an enlarged or
  // tilted one.
  return before + Turned(kIndexOffset * card->Content().Scale(), view.CanvasRotation());
}

Hand UserHand::Selected() const {
  Hand ids;
  for (const Card* card : seat_.GetSelectCard()) ids.Add(card->Id());
  return ids;
}

void UserHand::Play(Command move) const {
  // PickCards only adds to a selection, so cards left over from before would go out with this
  // move.
  if (!Selected().empty()) app_.TapNamed("resetButton");
  if (move.data.empty()) {
    PressWhileAsked("passButton");
    return;
  }

  if (move.Has(CommandType::TwelveBomberResult)) {
    PickNumbers(move);
  } else if (!PickCards(move)) {
    return;
  }
  if (PressWhileAsked("pushButton")) AnswerRevolutionQuestion(move);
}

bool UserHand::PressWhileAsked(std::string_view button) const {
  // A lost turn ends the wait too, as the button may then never become tappable. Which of the two
  // ended it is asked again below.
  app_.WaitUntil([&] {
    if (!IsAsked()) return true;
    const std::vector<ui::Node> shown = sight::WithName(button);
    return !shown.empty() && sight::TapPoint(shown.front()).has_value();
  });
  if (!IsAsked()) return false;
  app_.TapNamed(button);
  return true;
}

void UserHand::SlideAndDrag(Command play) const {
  constexpr Vec2 kAboveHand{0, -150};
  constexpr Vec2 kField{0, 40};
  constexpr double kCardsCatchUp = 0.5;

  // The play must name at least one card. The press may already select it, and the loop passes
  // over whatever is selected.
  app_.Press(IndexOf(play.data.front()));
  for (const int id : play.data) {
    if (!Selected().Contains(id)) app_.MoveTo(IndexOf(id));
  }
  app_.MoveTo(kAboveHand);
  app_.MoveTo(kField);
  app_.Wait(kCardsCatchUp);
  app_.Release();
  AnswerRevolutionQuestion(play);
}

void UserHand::AnswerRevolutionQuestion(const Command& move) const {
  if (app_.Sees("革命を起こしますか？")) app_.Tap(move.IsRevolution() ? "革命する" : "革命しない");
}

bool UserHand::PickCards(const Command& move) const {
  for (int i = 0; i < move.data.size(); ++i) {
    const int id = move.IsAllWild() ? seat_.Hand().at(i)->Id() : move.data[i];
    // Online, the room plays for a user whose time runs out, and on a busy machine that can happen
    // between two cards, or while the hand comes to rest.
    if (!IsAsked()) return false;
    if (Selected().Contains(id)) continue;
    const Vec2 index = IndexOf(id);
    if (!IsAsked()) return false;
    app_.TapAt(index);
  }
  return IsAsked();
}

void UserHand::PickNumbers(const Command& move) const {
  constexpr int kLowestNumber = 3;
  for (int i = 0; i < move.data.size(); ++i) {
    // Three wild symbols become 3, 4 and 5.
    const int number = move.IsAllWild() ? kLowestNumber + i : move.data[i];
    app_.Tap(TwelveBomberSelectNode::GetStringFromValue(number));
  }
}

Command UserHand::AnyMove() const {
  const auto cardCount = [](const Command& move) { return move.data.size(); };
  // The maximum of an empty list is undefined, so this may be called only while IsAsked holds.
  return std::ranges::max(seat_.CommandCandidate(), {}, cardCount);
}

}  // namespace diraraz
