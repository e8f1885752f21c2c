/*
 * Plays the types of a board event in their listed order, each to its end before the next begins.
 * Turn markers, skips and the clearing of the field are handled directly. Any other type goes
 * through an optional pause on the cards, the director's cut-in, and then whatever the event does
 * to the hands.
 */
#include "table/director/event_presenter.h"

#include "engine/time_setting.h"
#include "table/diraraz_manager.h"
#include "table/table_parts.h"

namespace diraraz {

using enum BoardEventType;

Routine EventPresenter::Show(BoardEvent event) {
  director_.Parts().effectDisplay.SetUpFast(director_.Engine());
  for (int index = 0; index < event.type.size(); ++index) {
    co_await ShowType(event.type[index], event.value, index == 0);
  }
  director_.UpdateCardWatch();
}

void EventPresenter::EffectUpdate() {
  director_.Parts().effectStatus.SetUp(director_.Engine());
  director_.Parts().effectDisplay.SetUpLate(director_.Engine());
}

Routine EventPresenter::ShowType(BoardEventType type, int value, bool isFirst) {
  switch (type) {
    case Cut:
      co_await CutEffect();
      break;
    case ControlStart:
      director_.Seat(value).SetTurnEffect(true);
      director_.Seat(value).EffectReset();
      // Forgetting the last pause lets the same player's next turn pause again.
      lastBoardEventValue_ = kNobody;
      break;
    case ControlEnd:
      director_.Seat(value).SetTurnEffect(false);
      break;
    case Skip:
      co_await ShowSkip(value);
      break;
    default:
      // Later types of the same event go straight to their cut-in.
      if (isFirst) co_await PauseOnPlay(type, value);
      co_await director_.CommandEffect(type, value);
      co_await ShowAftermath(type, value);
  }
}

Routine EventPresenter::ShowSkip(int playerId) {
  PlayerControllerBase& seat = director_.Seat(playerId);
  EffectUpdate();
  seat.EffectReset();
  seat.SetSkipEffect(true);
  co_await director_.LetTurnGoBy(seat);
}

// Lights the cards that set the effect off, before its cut-in covers them.
Routine EventPresenter::PauseOnPlay(BoardEventType type, int value) {
  const float seconds = TimeSetting::PushEffectTime(type, director_.Engine());
  // When one play sets off two events with the same `value`, only the first one waits.
  if (seconds <= 0 || value == lastBoardEventValue_) co_return;
  if (!director_.Parts().baController.LastPackEffect()) co_return;
  // Noted only after `LastPackEffect` has returned true, so an event that lights nothing does not
  // use up the pause of this turn.
  lastBoardEventValue_ = value;
  co_await Seconds(seconds);
}

Routine EventPresenter::ShowAftermath(BoardEventType type, int value) {
  if (type == RoundEnd) {
    co_await CutEffect();
  } else if (type >= FinishGreatPoor && type <= FinishGreatMillionaire) {
    // The range check above relies on the finish types standing together in the enum, from
    // `FinishGreatPoor` to `FinishGreatMillionaire`. Here `value` is the id of the player who
    // finished, and an empty hand throws nothing.
    co_await ThrowRestOfHand(value);
  } else if (type == NaturalDisaster) {
    co_await SwapHands();
  }
}

Routine EventPresenter::CutEffect() {
  TableParts& parts = director_.Parts();
  director_.PlaySeGame(Sound::Name::flowcard);
  parts.baController.Cut();
  // The fade gets its full time between `Cut` and `Refresh`. The seats' marks are reset only after
  // that.
  co_await Seconds(TimeSetting::kCardFadeTime);
  parts.baController.Refresh();
  for (PlayerControllerBase* seat : director_.GetPlayerController()) seat->EffectReset();
  director_.ControlPlayer().ResetPassInfo();
}

// The last player, and one who falls, goes out with cards in hand.
Routine EventPresenter::ThrowRestOfHand(int playerId) {
  const CardList cards = director_.Seat(playerId).RemoveAll(true);
  if (!cards.empty()) co_await director_.Parts().baController.Throw(cards, playerId);
}

Routine EventPresenter::SwapHands() {
  PlayerControllerBase& poor = director_.SeatOfJob(Job::GreatPoor);
  PlayerControllerBase& rich = director_.SeatOfJob(Job::GreatMillionaire);
  // This hand is held aside first. If the other hand were added before it was taken out,
  // `RemoveAll` would return the cards of both.
  const CardList poorCards = poor.RemoveAll(false);
  poor.AddCard(rich.RemoveAll(false), false, false);
  rich.AddCard(poorCards, true, false);
  co_await Seconds(TimeSetting::kCardMoveTime + TimeSetting::kNaturalDisasterWait);
}

}  // namespace diraraz
