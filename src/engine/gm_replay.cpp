// Rebuilding a round from its stored moves. They are applied as they stand, without asking whether
// they were lawful; only what would break the round, or leave it stuck, stops the replay.
#include <fmt/core.h>

#include "engine/choices.h"
#include "engine/gm.h"
#include "engine/lawful_commands.h"

namespace diraraz {
namespace {

// Empty when the move can be applied.
std::string_view FindFault(const Player* player, const Command& move) {
  if (!player) return "there is no such player";
  if (move.type.empty()) return "it has no type";
  if (move.RepeatsACard()) return "it names a card twice";
  if (!move.IsPlay()) return {};
  if (move.data.empty()) return "it plays no cards";
  if (!player->CommandHandCheck(move)) return "it plays cards that are not held";
  if (!player->effectWaitStack.empty()) return "a choice is owed first";
  return {};
}

}  // namespace

KyokuInit GM::CreateReproductionKyokuInit() const {
  KyokuInit record = {.ruleSet = Rules(),
                      .round = board.round,
                      .reproductionData = board.reproductionData,
                      .beforeNagare = board.beforeNagare,
                      .mission = missionList,
                      .missionManager = missionManager};
  record.player.reserve(PlayerCount());
  for (const Player& p : Players()) {
    record.player.emplace_back(p.playerId, p.name, p.job, p.point, p.startOrder, p.afterOrder,
                               p.startHand);
  }
  return record;
}

bool GM::Replay() {
  while (reproductionMode) UpdateReproduction();
  return !replayFault_;
}

bool GM::UpdateReproduction() {
  if (!reproductionMode) return false;

  const bool accepted = AddCommand(reproductionCommands_.back());
  reproductionCommands_.pop_back();
  if (roundEnd || reproductionCommands_.empty()) LeaveReplay();
  if (!reproductionMode) reproductionCommands_.clear();
  return accepted;
}

bool GM::AddStoredCommand(Command move) {
  Player* player = GetPlayer(move.playerId);
  if (const std::string_view fault = FindFault(player, move); !fault.empty()) {
    return StopReplay(fault, move);
  }
  RestoreJokerTransform(*player, move);
  if (!Apply(*player, move)) return StopReplay("it does not fit the round at this point", move);
  return CanGoOn() || StopReplay("the round cannot go on after it", move);
}

// A move that was stored or sent has lost its stand-ins. When it was made, it took those of the
// first lawful move that it matched, in the whole list, which a simulation does not thin here.
void GM::RestoreJokerTransform(const Player& player, Command& move) const {
  if (!move.IsPlay() || move.Cards().Jokers().empty() || !move.jokerTransform.empty()) return;
  for (const Command& lawful : GameUtil::GetEveryLawfulCommand(*this, player)) {
    if (!lawful.ReceiverEqual(move)) continue;
    move.jokerTransform = lawful.jokerTransform;
    return;
  }
}

// Every choice that is owed can be made, and the replay has ended on an offer for this turn.
bool GM::CanGoOn() const {
  if (state != State::Game) return true;
  for (const Player& player : Players()) {
    for (const Player::EffectWait wait : player.effectWaitStack) {
      if (player.playerId != currentPlayer_) return false;
      if (GameUtil::CreateWildSymbolCommand(*this, player, wait).empty()) return false;
    }
  }
  return reproductionMode || (!receiver.empty() && receiver.front().turn == Turn());
}

bool GM::StopReplay(std::string_view reason, const Command& move) {
  replayFault_ = fmt::format("the stored move {} is damaged: {}", move.ToString(), reason);
  LeaveReplay();
  receiver.clear();
  output.clear();
  Log(*replayFault_, true);
  return false;
}

}  // namespace diraraz
