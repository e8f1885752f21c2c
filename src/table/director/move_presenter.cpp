/*
 * Turns accepted moves into card movements on screen. `Show` picks one routine by the kind of
 * move, and each takes the cards out of the seats, passes them to the field, the pile or another
 * hand, and waits for the movement. The 7 and the exchange share `HandOver`, which tells them
 * whether the user needs time to look at the new cards; `HandReset` then ends that display.
 */
#include "table/director/move_presenter.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/time_setting.h"
#include "session/online_game_parameter.h"
#include "table/diraraz_manager.h"
#include "table/table_parts.h"

namespace diraraz {
namespace {

using namespace TimeSetting;

float HighlightSeconds() { return OnlineGameParameter::Get().CardRecieveEffectActive; }

// The hand slides to where the seat's turn marker says that it belongs.
void Settle(PlayerControllerBase& seat) { seat.SetTurnPositionChange(seat.IsMyTurn()); }

}  // namespace

// Moves are passed by value because a coroutine keeps its parameters across waits, when a
// reference to the caller's object could dangle. A move of any other kind shows nothing.
Routine MovePresenter::Show(Command move, std::optional<int> givenTo) {
  if (move.IsPlay()) {
    co_await ShowPlay(move);
  } else if (move.IsPass()) {
    co_await ShowPass(move);
  } else if (move.Has(CommandType::SevenSendResult)) {
    co_await ShowSevenSend(move, givenTo);
  } else if (move.Has(CommandType::TenThrowResult)) {
    co_await ShowTenThrow(move);
  } else if (move.Has(CommandType::TwelveBomberResult)) {
    co_await ShowTwelveBomber(move);
  }
}

Routine MovePresenter::ShowPlay(Command move) {
  PlayerControllerBase& seat = director_.Seat(move.playerId);
  director_.Parts().baController.AddBa(seat.RemoveCard(move.data, true), move.playerId, true);
  Settle(seat);
  co_await Seconds(kCardMoveTime);
}

Routine MovePresenter::ShowPass(Command move) {
  PlayerControllerBase& seat = director_.Seat(move.playerId);
  seat.EffectReset();
  seat.SetPassEffect(true);
  Settle(seat);
  co_await director_.LetTurnGoBy(seat);
}

Routine MovePresenter::ShowSevenSend(Command move, std::optional<int> givenTo) {
  if (move.data.empty()) {
    co_await ShowDeclined(move, "７渡し");
    co_return;
  }
  // Without a `givenTo` no card is handed over, and only the move time passes.
  PlayerControllerBase* receiver = givenTo ? &director_.Seat(*givenTo) : nullptr;
  if (receiver && HandOver(move, *receiver, true)) co_await Seconds(HighlightSeconds());
  co_await Seconds(kCardMoveTime);
  if (receiver) receiver->HandReset(false);
}

Routine MovePresenter::ShowTenThrow(Command move) {
  if (move.data.empty()) {
    co_await ShowDeclined(move, "10捨て");
    co_return;
  }
  PlayerControllerBase& seat = director_.Seat(move.playerId);
  const CardList cards = seat.RemoveCard(move.data, true);
  Settle(seat);
  co_await director_.Parts().baController.Throw(cards, move.playerId);
}

Routine MovePresenter::ShowTwelveBomber(Command move) {
  TableParts& parts = director_.Parts();
  // The hands settle and the result is shown first, even when no number was named. Cards leave the
  // hands only after the dialog has closed.
  Settle(director_.Seat(move.playerId));
  co_await Seconds(kDialogAnimeWait);
  parts.twelveBomberResultDialog->Open(move);
  co_await Seconds(kTwelveBomberResultWait);
  parts.twelveBomberResultDialog->Close();
  co_await Seconds(kDialogAnimeWait);
  if (move.data.empty()) co_return;

  CardList lost;
  // Every seat is searched for every number, the seat that made the move included. For the numbers
  // 5 and 9, each seat gives up what it holds of both.
  for (PlayerControllerBase* seat : director_.GetPlayerController()) {
    for (const int number : move.data) {
      for (Card* card : seat->RemoveCardFromNumber(number)) {
        card->SetInfo(card->Id(), seat);
        lost.push_back(card);
      }
    }
    Settle(*seat);
  }
  // The named numbers may be in nobody's hand.
  if (lost.empty()) co_return;

  // They show their faces already, and the user's cards are the ones that are not turned over.
  std::ranges::sort(lost, Card::SortHandById);
  co_await parts.baController.Throw(lost, TableMode::PlayerId());
}

// The `effect` view must outlive the waits, which holds for the string literals that are passed
// here.
Routine MovePresenter::ShowDeclined(Command move, std::string_view effect) {
  Settle(director_.Seat(move.playerId));
  co_await Seconds(kDialogAnimeWait);
  director_.Notification().Open(effect, fmt::format("{}をパスしました", effect), "", false);
  co_await Seconds(kNotificationWait);
  director_.Notification().Close();
  co_await Seconds(kDialogAnimeWait);
}

Routine MovePresenter::ShowExchange(std::vector<Command> choices) {
  // Only exchange choices may reach the loops below, since each one moves cards to a partner.
  std::erase_if(choices, [](const Command& move) { return !move.Has(CommandType::CardChenge); });

  bool containPlayer = false;
  for (const Command& choice : choices) {
    // `|=` evaluates its right side each time. A short-circuiting `||` would stop handing cards
    // over once the user had received some.
    containPlayer |= HandOver(choice, ExchangePartner(choice.playerId), false);
  }
  if (containPlayer) co_await Seconds(HighlightSeconds());

  // The resets wait until all the hands have changed and the user has had time to look, so the
  // whole step ends together.
  for (const Command& choice : choices) {
    PlayerControllerBase& giver = director_.Seat(choice.playerId);
    giver.HandReset(false);
    ExchangePartner(choice.playerId).HandReset(false);
    giver.CardChangeFinishAction();
  }
  if (containPlayer) director_.PlaySeGame(Sound::Name::card_trade);
}

bool MovePresenter::HandOver(const Command& move, PlayerControllerBase& receiver, bool se) {
  PlayerControllerBase& giver = director_.Seat(move.playerId);
  // A highlight time of 0 turns the display off, and the caller then skips its wait.
  const bool highlight = receiver.Id() == TableMode::PlayerId() && HighlightSeconds() > 0;
  const CardList cards = giver.RemoveCard(move.data, se);
  receiver.AddCard(cards, true, highlight);
  if (highlight) {
    for (Card* card : cards) card->Cover(false);
  }
  Settle(giver);
  Settle(receiver);
  return highlight;
}

PlayerControllerBase& MovePresenter::ExchangePartner(int playerId) {
  // `ShowExchange` looks the partner up both before and after its wait, so the jobs must stay the
  // same in between.
  return director_.SeatOfJob(GameUtil::ReverseJob(director_.Engine().GetPlayer(playerId)->job));
}

}  // namespace diraraz
