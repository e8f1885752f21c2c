#include "engine/gm.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <fmt/core.h>

#include "engine/change_seats.h"
#include "engine/choices.h"
#include "engine/classify.h"
#include "engine/dense_rank.h"
#include "engine/lawful_commands.h"
#include "engine/shuffle.h"

namespace diraraz {
namespace {

constexpr int kRoundsInEndlessGame = 3;
// Enough for most rounds, so that the lists seldom grow.
constexpr int kUsualMoveCount = 128;
constexpr int kUsualFieldSize = 8;
constexpr int kUsualOfferSize = 32;

Board SetUpBoard(const KyokuInit& record) {
  if (const auto fault = record.FindFault()) throw DamagedRecord(*fault);

  Board board = {
      .ruleSet = *record.ruleSet, .round = record.round, .beforeNagare = record.beforeNagare};
  for (const Player& p : record.player) {
    board.player.Add({p.playerId, p.name, p.job, p.point, p.startOrder, p.afterOrder, p.startHand});
  }
  board.player.SetOrder(board.player.OrderBy([](const Player& p) { return p.startOrder; }));
  std::span<Player> players = board.player.ById();
  AssignDenseRanks(players, &Player::point, &Player::pointRankBefore);

  board.reproductionData.reserve(kUsualMoveCount);
  board.ba.reserve(kUsualFieldSize);
  board.nagare.reserve(kMaxCardNum);
  return board;
}

}  // namespace

GM::GM(const KyokuInit& kyokuInit, Random generator, bool simulationMode)
    : board(SetUpBoard(kyokuInit)),
      effect(board.ruleSet),
      random(generator),
      tables_(RuleTables::For(board.ruleSet)),
      simulationMode_(simulationMode),
      muted_(simulationMode),
      makesOutput_(!simulationMode) {
  receiver.reserve(kUsualOfferSize);
  // Offers are listed there only while nothing is output.
  if (muted_) nextOffer_.reserve(kUsualOfferSize);
  if (kyokuInit.FromTheStart()) {
    board.blindCard = Shuffle::Generate(board, random);
  } else {
    RestoreHands();
    const std::vector<Command>& stored = kyokuInit.reproductionData;
    reproductionCommands_.assign(stored.rbegin(), stored.rend());
    reproductionMode = !stored.empty();
    makesOutput_ = MakesOutput() && !reproductionMode;
  }

  NewRecord();
  StateChenge(State::ChangeSeatsWait);
  if (reproductionMode) ChangeSeats();
  SetUpMissions(kyokuInit);
}

void GM::RestoreHands() {
  Hand undealt = Hand::Below(AllCardNum());
  for (Player& player : Players()) {
    player.hand = player.startHand->cards;
    undealt -= player.hand;
  }
  board.blindCard = undealt.Ids();
}

void GM::SetUpMissions(const KyokuInit& kyokuInit) {
  missionList = kyokuInit.mission;
  if (!FirstGame() && kyokuInit.missionManager) {
    missionManager = *kyokuInit.missionManager;
    return;
  }
  const std::vector<int> ids(Players().Order().begin(), Players().Order().end());
  missionManager = FirstGame() ? MissionManager(ids, missionList) : MissionManager(ids, {});
}

void GM::ChangeSeats() {
  if (state != State::ChangeSeatsWait) return;

  Seating& seats = Players();
  const bool seated =
      std::ranges::any_of(seats, [](const Player& player) { return player.afterOrder >= 0; });
  if (!seated) {
    int seat = 0;
    for (const int id : ChangeSeatsUtil::GetOrder(board, random)) {
      GetPlayer(id)->afterOrder = seat++;
    }
  }
  seats.SetOrder(seats.OrderBy([](const Player& player) { return player.afterOrder; }));

  if (!SeatsOnlyRotated()) AddOutPut(0, BoardEventType::ChengeSeats);
  if (!board.blindCard.empty()) {
    AddOutPut(static_cast<int>(board.blindCard.size()), BoardEventType::Blindcard);
  }
  ++board.turn;
  StateChenge(State::ChangeCardWait);
  if (reproductionMode) CardChenge();
}

bool GM::SeatsOnlyRotated() const {
  const Seating& seats = Players();
  for (int seat = 1; seat < seats.size(); ++seat) {
    const int previous = seats[seat - 1].startOrder;
    if (seats[seat].startOrder != (previous < seats.size() - 1 ? previous + 1 : 0)) return false;
  }
  return true;
}

void GM::CardChenge() {
  using enum CardChengeManager::ChengeState;
  if (state != State::ChangeCardWait || cardChengeManager.state != Start) return;

  const CardChengeManager::Step step = cardChengeManager.Init(board, nextOffer_);
  for (const BoardEvent& event : step.events) AddOutPut(event);
  AddReceiver(nextOffer_);
  if (cardChengeManager.state == End) GameStart();
}

bool GM::Exchange(Player& player, const Command& choice) {
  const std::optional<CardChengeManager::Step> step =
      cardChengeManager.Update(board, player, choice, nextOffer_);
  if (!step) return false;

  const bool replayed = reproductionMode;
  LeaveReplayAtLastMove();
  for (const BoardEvent& event : step->events) AddOutPut(event);

  if (!step->closed.empty()) {
    std::vector<Command>& moves = board.reproductionData;
    moves.insert(moves.end(), step->closed.begin(), step->closed.end());
    if (OutPut* record = replayed ? nullptr : NewRecord(OutPutList::Holds::Move)) {
      record->command.assign(step->closed.begin(), step->closed.end());
    }
  } else if (replayed && !reproductionMode) {
    // The replay ends in the middle of a step, whose offer the host has never seen.
    std::copy_if(receiver.begin(), receiver.end(), std::back_inserter(nextOffer_),
                 [this](const Command& offered) { return IsControl(offered.playerId); });
  }

  AddReceiver(nextOffer_);
  if (cardChengeManager.state == CardChengeManager::ChengeState::End) GameStart();
  return true;
}

void GM::GameStart() {
  ++board.turn;
  currentPlayer_ = ChangeSeatsUtil::GetStartPlayer(board).playerId;
  StateChenge(State::Game);
  SetupReceiver();
  AddOutPut(currentPlayer_, BoardEventType::ControlStart);
}

bool GM::AddCommand(Command add) {
  if (reproductionMode) return AddStoredCommand(add);
  if (!IsControl(add.playerId)) return false;

  Player& player = *GetPlayer(add.playerId);
  const Command* lawful = GameUtil::CommandCheck(*this, player, add, receiver);
  if (!lawful) return false;
  add.type = lawful->type;
  add.jokerTransform = lawful->jokerTransform;
  return Apply(player, add);
}

bool GM::RefuseOutOfTurn(const Command& move) {
  Log(fmt::format("Unknown Command {0} {1}", ToString(state), move.ToString()), true);
  return false;
}

bool GM::IsChoosing(int playerId) const {
  const Player* player = GetPlayer(playerId);
  return player && cardChengeManager.IsAwaited(*player);
}

void GM::SetupReceiver() {
  if (reproductionMode || state != State::Game) return;

  const Player& player = *CurrentPlayer();
  if (!player.effectWaitStack.empty()) {
    AddOutPut(currentPlayer_, ChoiceFor(player.effectWaitStack.front()).event);
  }
  if (!MakesOutput()) {
    GameUtil::AppendLawfulCommandAll(*this, player, nextOffer_);
    AddReceiver(nextOffer_);
    return;
  }

  // Listed into the record and then copied over the last offer, since assigning over moves that
  // are there costs less than making new ones.
  OutPut& record = output.emplace_back(OutPutList::Holds::Offer);
  record.receiver.reserve(kUsualOfferSize);
  GameUtil::AppendLawfulCommandAll(*this, player, record.receiver);
  if (record.receiver.empty()) {
    output.pop_back();
    return;
  }
  // From the range, which is copied in line, where the assignment of the list is a call.
  receiver.assign(record.receiver.begin(), record.receiver.end());
  PickAutoCommands(record.nextAutoCommand);
}

// Leaves `offer` empty.
void GM::AddReceiver(std::vector<Command>& offer) {
  if (offer.empty()) return;
  // The larger list is kept, so that a short one handed over leaves no offer to grow.
  if (offer.capacity() >= receiver.capacity()) {
    receiver.swap(offer);
  } else {
    receiver.assign(std::make_move_iterator(offer.begin()), std::make_move_iterator(offer.end()));
  }
  offer.clear();
  if (OutPut* record = NewRecord(OutPutList::Holds::Offer)) {
    // An assignment would grow the record's list to this offer alone, and again at a longer one.
    record->receiver.reserve(kUsualOfferSize);
    record->receiver = receiver;
    PickAutoCommands(record->nextAutoCommand);
  }
}

// During play the moves of an offer are all of the player in control.
void GM::PickAutoCommands(std::vector<Command>& picks) {
  if (state != State::Game) return PickAutoCommandsOfEach(picks);
  if (!receiver.empty()) PickAutoCommand(receiver, picks);
}

// Each player's moves stand together in an offer.
void GM::PickAutoCommandsOfEach(std::vector<Command>& picks) {
  for (auto first = receiver.begin(); first != receiver.end();) {
    const auto end = std::find_if(first, receiver.end(),
                                  [&](auto& move) { return move.playerId != first->playerId; });
    PickAutoCommand({first, end}, picks);
    first = end;
  }
}

// A pass stands first among a player's moves, and is picked only when there is nothing else.
void GM::PickAutoCommand(std::span<const Command> moves, std::vector<Command>& picks) {
  if (moves.front().IsPass() && moves.size() > 1) moves = moves.subspan(1);
  Command& pick = picks.emplace_back(moves[random.Below(static_cast<int>(moves.size()))]);
  // Only a move of nothing but wild symbols has anything to complete.
  if (!pick.data.empty() && pick.IsAllWild()) pick = GameUtil::CompleteWildSymbols(*this, pick);
}

bool GM::FinalRound() const {
  return RoundMax() < 0 ? board.round % kRoundsInEndlessGame == 0 : board.round >= RoundMax();
}

// No card is in two hands, so the cards of all are counted at once.
int GM::RemainingCardCount() const {
  Hand held;
  for (const Player& player : Players()) held |= player.hand;
  return held.size();
}

float GM::GetGameProgress() const {
  return 1 - static_cast<float>(RemainingCardCount()) / static_cast<float>(AllCardNum());
}

void GM::Mute() {
  if (!muted_) nextOffer_.reserve(kUsualOfferSize);
  muted_ = true;
  makesOutput_ = false;
  output.clear();
}

void GM::EndSimulation() {
  if (!std::exchange(simulationMode_, false)) return;
  // A simulation is muted from the start, so the new offer is no record either.
  SetupReceiver();
}

void GM::Log(std::string message, bool error) {
  if (OutPut* record = NewRecord()) record->log = {std::move(message), error};
}

void GM::StateChenge(State next) {
  state = next;
  if (OutPut* record = NewRecord()) record->state = next;
}

}  // namespace diraraz
