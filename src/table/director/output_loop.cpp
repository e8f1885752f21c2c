/*
 * Takes the engine's records one at a time and shows each to its end before removing it.
 * `BoardUpdate` polls the list once per frame and `Show` passes each part of a record to the
 * presenters or the director. The two turn counters mark how far the moves have been begun and
 * finished, and neither ever goes back.
 */
#include "table/director/output_loop.h"

#include <algorithm>

#include "base/log.h"
#include "base/ordered_map.h"
#include "table/diraraz_manager.h"
#include "table/table_parts.h"

namespace diraraz {

OutputLoop::OutputLoop(DirarazManager& director)
    : director_(director), moves_(director), events_(director) {}

void OutputLoop::Begin(bool replayed) {
  const GM& gM = director_.Engine();
  nowState_ = gM.state;
  // After a replay to turn 8, the table counts as having shown turn 8, although no move went
  // through this loop.
  if (replayed) updateTurn_ = std::max(updateTurn_, gM.Turn());
}

Routine OutputLoop::BoardUpdate() {
  OutPutList& output = director_.Engine().output;
  while (!director_.IsRoundEnd()) {
    while (!output.empty()) {
      co_await Show(output.front());
      // Removed only after the wait, so that the list does not look empty while its last record is
      // still being shown.
      output.pop_front();
    }
    // The list is empty here, so every move that was begun has also been finished.
    updateTurn_ = std::max(updateTurn_, receiveTurn_);
    co_await NextFrame();
  }
}

Routine OutputLoop::Show(OutPut record) {
  // The state comes first because `ShowMoves` chooses its presentation by `nowState_`.
  if (record.state) co_await ShowState(*record.state);
  if (!record.command.empty()) co_await ShowMoves(record);
  if (!record.receiver.empty()) Offer(record.receiver);
  if (record.boardEvent) co_await events_.Show(*record.boardEvent);
  if (record.roundEndData) EndRound(*record.roundEndData);
  if (record.log && record.log->isError) LogError("{}", record.log->message);
}

Routine OutputLoop::ShowState(RoundState state) {
  const GM& gM = director_.Engine();
  nowState_ = state;
  // If the engine has already left the exchange, its cut-in is skipped and `phaseAnnounced` is not
  // emitted, but `nowState_` still changes.
  if (state == RoundState::ChangeCardWait && gM.state == state) {
    co_await director_.CommandEffect(BoardEventType::ChangeCard);
  } else if (state == RoundState::Game) {
    const bool isFirstRound = gM.FirstGame() && !gM.missionList.empty();
    co_await director_.CommandEffect(BoardEventType::GameStart, 0, {}, isFirstRound);
  } else {
    co_return;
  }
  director_.phaseAnnounced.Emit();
}

Routine OutputLoop::ShowMoves(OutPut record) {
  for (const Command& move : record.command) receiveTurn_ = std::max(receiveTurn_, move.turn);

  if (nowState_ == RoundState::Game) {
    for (const Command& move : record.command) co_await moves_.Show(move, record.givenTo);
  } else if (nowState_ == RoundState::ChangeCardWait) {
    co_await moves_.ShowExchange(record.command);
  }
  director_.UpdateCardWatch();
}

// An offer for a turn that the engine has left is of no use to anybody.
void OutputLoop::Offer(const std::vector<Command>& lawful) {
  const GM& gM = director_.Engine();
  OrderedMap<int, std::vector<Command>> byPlayer;
  for (const Command& move : lawful) {
    // With the engine at turn 12, an offer made for turn 11 is dropped.
    if (move.turn == gM.Turn()) byPlayer[move.playerId].push_back(move);
  }
  for (auto& [playerId, moves] : byPlayer) director_.Seat(playerId).SetCommand(std::move(moves));

  const bool userIsOut = gM.GetPlayer(TableMode::PlayerId())->IsEndControl();
  if (TableMode::CPUMode() && userIsOut && !gM.roundEnd) {
    director_.SpeedUp(true);
    // Once the skip is in force the button has nothing more to offer, so it is hidden.
    director_.Parts().cpuSpeedUpSkipButton.SetActive(!director_.CpuSkipMode());
  }
  events_.EffectUpdate();
}

void OutputLoop::EndRound(const RoundEndData& data) {
  TableMode::SetNextKyokuInit(data.nextKyokuInit);
  director_.RoundEnd(false);
}

}  // namespace diraraz
