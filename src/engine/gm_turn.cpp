// One move during play, from its acceptance to the next offer. Steps taken nowhere else are
// `inline`, so that they are compiled into the move rather than called.
#include <fmt/core.h>

#include "engine/gm.h"
#include "engine/play_effects.h"

namespace diraraz {

void GM::Play(Player& mover, const Command& move) {
  const Effect before = effect;
  const bool isCut = IsCutCommand(move);
  const bool succeeded = Update(mover, move);
  if (!reproductionMode) missionManager.MissionCheck(move, mover.playerId);

  BoardEventTypes events = BoardEvent::UpdateCommandEvent(before, move, isCut);
  if (!isCut) AddBindEvents(before, mover, events);
  BoardEvent::FinishIgnore(mover, events);
  BoardEvent::Sort(events);
  AddOutPut({mover.playerId, events});

  const bool finishCuts = FinishEmptyHands(mover, move) && Values().IsOn(RuleType::FinishCuts);
  PassControl(mover, (isCut && succeeded) || finishCuts);

  if (!SeveralPlayersLeft()) {
    RoundEnd();
  } else {
    StartControl();
  }
}

// A pass moves no cards, and a player who owes a choice is offered none, so after a pass nobody
// goes out and all who played on still do. Its event has no effects.
void GM::PlayPass(Player& mover, const Command& pass) {
  Update(mover, pass);
  if (!reproductionMode) missionManager.MissionCheck(pass, mover.playerId);
  AddOutPut({mover.playerId, {}});
  PassControl(mover, false);
  StartControl();
}

// Carries the move out and records it. The turn counts even when the move fails. Built into a
// play and a pass alike, since every move takes it.
[[gnu::always_inline]] inline bool GM::Update(Player& mover, const Command& move) {
  const GameUtil::UpdateResult result = GameUtil::CommandUpdate(*this, mover, move);
  if (result.laidOnField) lastPushPlayer_ = mover.playerId;
  if (!result.success) {
    Log(fmt::format("CommandUpdate失敗！！{} {}", mover.ToString(), move.ToString()), true);
  }

  ++board.turn;
  board.reproductionData.push_back(move);
  AddOutPut(currentPlayer_, BoardEventType::ControlEnd);
  if (OutPut* record = NewRecord(OutPutList::Holds::Move)) {
    record->command.push_back(move);
    if (result.success && move.Has(CommandType::SevenSendResult)) {
      record->givenTo = GetNextPlayer(false)->playerId;
    }
  }
  if (OutPut* record = result.serverEffectWait > 0 ? NewRecord() : nullptr) {
    record->serverEffectWait = result.serverEffectWait;
  }
  return result.success;
}

inline void GM::AddBindEvents(const Effect& before, const Player& mover, BoardEventTypes& events) {
  const auto announce = [&](BoardEventType bind) {
    events.push_back(bind);
    if (!reproductionMode) missionManager.BoundMissionCount(mover.playerId);
  };
  const bool suitIsNew = (effect.suitBound && !before.suitBound) ||
                         effect.suitBoundMulti.size() != before.suitBoundMulti.size();
  const bool numberIsNew = effect.numberBound && !before.numberBound;
  const bool bothHold = effect.numberBound && (effect.suitBound || !effect.suitBoundMulti.empty());

  if ((suitIsNew || numberIsNew) && bothHold && Values().IsOn(RuleType::BoundSultAndNumber)) {
    announce(BoardEventType::BoundSultAndNumber);
    return;
  }
  if (suitIsNew && Values().IsOn(RuleType::BoundSult)) announce(BoardEventType::BoundSult);
  if (numberIsNew && Values().IsOn(RuleType::BoundNumber)) announce(BoardEventType::BoundNumber);
}

// Control stays with a mover who owes a choice, and with one who is to lead.
inline void GM::PassControl(const Player& mover, bool cut) {
  if (cut) {
    Cut(mover);
  } else if (!effect.FieldIsEmpty() && mover.effectWaitStack.empty()) {
    const Player& next = *GetNextPlayer(true);
    currentPlayer_ = next.playerId;
    if (currentPlayer_ == lastPushPlayer_ && OthersHavePassed(next)) Cut(next);
  }

  // The play of somebody who has gone out counts as the next player's.
  const Player* last = LastPushPlayer();
  if (last && last->IsEndControl()) lastPushPlayer_ = currentPlayer_;
}

bool GM::OthersHavePassed(const Player& leader) const {
  for (const Player& player : Players().ById()) {
    if (&player != &leader && !player.IsFinished() && !effect.passed[player.playerId]) return false;
  }
  return true;
}

Player* GM::SkipToNextPlayer() {
  Player* const current = CurrentPlayer();
  if (!current) return nullptr;

  // With a single player left there is nobody to skip.
  const bool skipping = SeveralPlayersLeft();
  int skipsLeft = skipping ? effect.skipCount : 0;

  Seating& seats = Players();
  for (int seat = seats.SeatOf(currentPlayer_);;) {
    seat = seats.NextSeat(seat, effect.isReverse);
    Player& player = seats[seat];
    if (&player == current) return current;
    if (player.IsEndControl()) continue;
    if (skipsLeft-- == 0) {
      if (skipping) effect.skipCount = 0;
      return &player;
    }
    effect.passed[player.playerId] = true;
    AddOutPut(player.playerId, BoardEventType::Skip);
  }
}

// Clears the field. Whoever played last leads, or the next player if that one has gone out.
void GM::Cut(const Player& credited) {
  for (const Command& play : board.ba) {
    for (const int id : play.data) board.nagare.push_back(id);
  }
  board.ba.clear();

  if (lastPushPlayer_ != kNobody) currentPlayer_ = lastPushPlayer_;
  if (CurrentPlayer()->IsEndControl()) currentPlayer_ = GetNextPlayer(false)->playerId;
  lastPushPlayer_ = kNobody;
  effect.StartNextField();

  if (!reproductionMode) missionManager.CutMissionCount(credited.playerId);
  AddOutPut(currentPlayer_, BoardEventType::Cut);
}

[[gnu::always_inline]] inline void GM::StartControl() {
  if (CurrentPlayer()->IsEndControl()) currentPlayer_ = GetNextPlayer(true)->playerId;
  LeaveReplayAtLastMove();
  AddOutPut(currentPlayer_, BoardEventType::ControlStart);
  SetupReceiver();
}

}  // namespace diraraz
