/*
 * Runs a real engine behind the seats, so that a test can play a round through their controls.
 * Deal builds the engine, creates the cards and puts them into the seats. From then on, moves
 * reach the engine through AddCommand, and Update plays the records of its output queue back onto
 * the seats. SeatTest wraps this for test cases that name cards as text.
 */
#include "table/seats/seat_bench.h"

#include "engine/notation.h"

namespace diraraz {
namespace {

// Entries are appended, not replaced, so a type can occur several times: first with 0, then with
// the bench's value, and last with the round's own.
HouseRules PlainRules(const BenchRound& round) {
  using enum RuleType;
  HouseRules rules;
  for (int type = static_cast<int>(RevolutionMaster); type < static_cast<int>(Max); ++type) {
    rules.push_back({static_cast<RuleType>(type), 0});
  }
  for (const RuleType on : {JokerMaster, CardChengeMaster, CardChengePoorJoker}) {
    rules.push_back({on, 1});
  }
  rules.push_back({JokerCount, kMaxJokerCount});
  // Without jobs Order is 1; with jobs it is 0.
  rules.push_back({Order, round.jobs.empty() ? 1 : 0});
  rules.insert(rules.end(), round.rules.begin(), round.rules.end());
  return rules;
}

}  // namespace

void SeatBench::Deal(const KyokuInit& record) {
  gm.emplace(record, Random(1));
  // Starting from an empty cards_, ids are created in ascending order, so a card's id is also its
  // index. The hands below rely on that.
  for (int id = 0; id < gm->AllCardNum(); ++id) {
    Card& card = cards_.emplace_back(view.Template("card").Instantiate(view.Child("field")));
    card.SetBack(id, nullptr);
    card.View().SetPosition({});
    card.SetActive(false);
  }
  // Hiding every seat first leaves those without a player hidden in a small round.
  for (PlayerControllerBase* seat : seats.All()) seat->View().SetActive(false);
  for (const Player& player : gm->Players()) {
    PlayerControllerBase& seat = SeatOf(player.playerId);
    seat.View().SetActive(true);
    seat.SetUp(player);
    for (const int id : player.hand) seat.AddCard({&cards_[id]}, false, false);
  }
  seats.ShowCardCounts();
  // The seats are filled before the engine goes on, because Update applies its output to the hands
  // they hold.
  gm->ChangeSeats();
  gm->CardChenge();
}

PlayerControllerBase& SeatBench::SeatOf(int playerId) { return *seats.All().at(playerId); }

// With movesToRefuse at 2, two moves return false, unrecorded and unseen by the engine, and the
// third goes through.
bool SeatBench::AddCommand(const Command& command) {
  if (movesToRefuse > 0) {
    --movesToRefuse;
    return false;
  }
  // Recorded before the engine answers, so the list does not depend on its verdict.
  if (command.playerId == 0) userMoves.push_back(command);
  return gm->AddCommand(command);
}

// There is no engine before the first Deal. A record is popped after it has been shown, since
// `record` refers into the queue.
void SeatBench::Update() {
  for (; gm && !gm->output.empty(); gm->output.pop_front()) {
    const OutPut& record = gm->output.front();
    for (const Command& move : record.command) ShowMove(move);
    ShowOffer(record.receiver);
    if (record.boardEvent) ShowEvent(*record.boardEvent);
  }
}

// Whatever a move takes out of a hand lands in the middle.
void SeatBench::ShowMove(const Command& move) {
  PlayerControllerBase& seat = SeatOf(move.playerId);
  seat.SetPassEffect(move.IsPass());
  // Such a move leaves the hand and the turn position as they are.
  if (move.Has(CommandType::TwelveBomberResult)) return;
  float x = 0;
  // Cards lie 16 apart in the order RemoveCard returns them: x is 16, 32, 48.
  for (Card* card : seat.RemoveCard(move.data, true)) {
    card->Cover(false);
    card->SetContent(view.Child("field"), {x += 16, 0}, MoveType::BackToFront);
  }
  seat.SetTurnPositionChange(seat.IsMyTurn());
}

// Splits the offer by player. A player without a move in it gets no SetCommand call, rather than
// an empty list.
void SeatBench::ShowOffer(const std::vector<Command>& offer) {
  for (const Player& player : gm->Players()) {
    std::vector<Command> own = offer;
    std::erase_if(own, [&](const Command& move) { return move.playerId != player.playerId; });
    if (!own.empty()) SeatOf(player.playerId).SetCommand(own);
  }
}

void SeatBench::ShowEvent(const BoardEvent& event) {
  // The end is handled before the start, so an event with both flags leaves the turn effect on.
  if (event.Has(BoardEventType::ControlEnd)) SeatOf(event.value).SetTurnEffect(false);
  if (event.Has(BoardEventType::ControlStart)) {
    SeatOf(event.value).SetTurnEffect(true);
    SeatOf(event.value).EffectReset();
  }
}

void SeatTest::Deal(const BenchRound& round) {
  KyokuInit record = MakeRecord(round.hands, PlainRules(round), round.jobs);
  // The name has to be in the record before Deal, which builds the engine and sets up the seats
  // from it.
  record.player[0].name = round.userName;
  bench.Deal(record);
  app.Step();
}

Hand SeatTest::Cards(std::string_view text) { return Hand::From(ParseCards(text)); }

void SeatTest::TapCards(std::string_view text) const {
  for (const int id : ParseCards(text)) hand.TapCard(id);
}

Hand SeatTest::Uncovered() const {
  Hand ids;
  for (const Card* card : user.Hand()) {
    if (!card->IsCover()) ids.Add(card->Id());
  }
  return ids;
}

}  // namespace diraraz
