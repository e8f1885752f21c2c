// The engine tells its host all that happens through one queue of records, each with one kind of
// news. They come in this order (brackets mark what may be missing):
//
//   creation     an empty record; state ChangeSeatsWait
//   seats        [ChengeSeats] [Blindcard]; state ChangeCardWait
//   exchange     NaturalDisaster, or a ControlStart for each chooser and the offer
//   a choice     ControlEnd; when a step closes: [ControlStart...], its choices, [the next offer]
//   play begins  state Game; the offer; ControlStart
//   a move       ControlEnd; the move; [a wait]; the move's effects, even if there are none;
//                for each who goes out [Ban], the finish, [Rise or Fall and its finishes];
//                [Skip...] [Cut]; ControlStart; [the choice owed]; the offer
//   the last     in place of ControlStart and what follows it: the remaining finishes; state
//                RoundEnd; the event RoundEnd; the round-end data
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/board_event.h"
#include "engine/command.h"
#include "engine/kyoku_init.h"

namespace diraraz {

// Also known as `GM::State`.
enum class RoundState { Start, ChangeSeatsWait, ChangeCardWait, Game, RoundEnd };

constexpr std::string_view ToString(RoundState state) {
  constexpr std::string_view kNames[] = {"Start", "ChangeSeatsWait", "ChangeCardWait", "Game",
                                         "RoundEnd"};
  return kNames[static_cast<int>(state)];
}

struct RoundEndData {
  // The game is over.
  bool shukyoku = false;
  // Absent when the game is over.
  std::optional<KyokuInit> nextKyokuInit;
  // Replays the round that has ended.
  KyokuInit reproductionKyokuInit;
};

struct OutPut {
  struct Log {
    std::string message;
    bool isError = false;
  };

  // The state that was entered.
  std::optional<RoundState> state;
  // What was accepted: one move, or the choices of one step of the exchange.
  std::vector<Command> command;
  // With the answer to a 7 that has changed hands: the player who got the cards.
  std::optional<int> givenTo;
  // The lawful moves now offered, to one player or to several. A move's position in this list is
  // its identity: equal moves may appear in it more than once.
  std::vector<Command> receiver;
  // With `receiver`: a random move for each player in it, a pass only if there is nothing else.
  std::vector<Command> nextAutoCommand;
  std::shared_ptr<const RoundEndData> roundEndData;
  std::optional<BoardEvent> boardEvent;
  std::optional<Log> log;
  // Seconds for a server to add to the next turn, while an effect is shown.
  float serverEffectWait = 0;
};

// The queue of records, taken from the front. It keeps the records that have been taken, and gives
// them out again as blank ones with the room their lists have grown, so that a round that has got
// going makes its records without allocating. A record keeps its address while others come and go.
class OutPutList {
 public:
  using iterator = std::list<OutPut>::iterator;
  using const_iterator = std::list<OutPut>::const_iterator;

  OutPutList() = default;
  // A copy has the records, but none of the room kept for more.
  OutPutList(const OutPutList& other) : records_(other.records_) {}
  OutPutList(OutPutList&&) = default;
  OutPutList& operator=(const OutPutList& other) {
    records_ = other.records_;
    return *this;
  }
  OutPutList& operator=(OutPutList&&) = default;

  iterator begin() { return records_.begin(); }
  iterator end() { return records_.end(); }
  const_iterator begin() const { return records_.begin(); }
  const_iterator end() const { return records_.end(); }
  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  OutPut& front() { return records_.front(); }
  OutPut& back() { return records_.back(); }
  const OutPut& front() const { return records_.front(); }
  const OutPut& back() const { return records_.back(); }

  // A blank record at the back.
  OutPut& emplace_back() {
    if (spare_.empty()) return records_.emplace_back();
    records_.splice(records_.end(), spare_, spare_.begin());
    return records_.back();
  }

  void pop_front() { Drop(records_.begin()); }

  void clear() {
    for (OutPut& record : records_) Blank(record);
    spare_.splice(spare_.begin(), records_);
  }

  // Takes out the records that `taken` is true of, wherever they stand, and tells how many.
  template <class Predicate>
  std::size_t remove_if(Predicate taken) {
    std::size_t count = 0;
    for (auto record = records_.begin(); record != records_.end();) {
      const auto next = std::next(record);
      if (taken(std::as_const(*record))) {
        Drop(record);
        ++count;
      }
      record = next;
    }
    return count;
  }

 private:
  // Empties every field, and keeps what the lists have allocated.
  static void Blank(OutPut& record) {
    record.state.reset();
    record.command.clear();
    record.givenTo.reset();
    record.receiver.clear();
    record.nextAutoCommand.clear();
    record.roundEndData.reset();
    record.boardEvent.reset();
    record.log.reset();
    record.serverEffectWait = 0;
  }

  void Drop(iterator record) {
    Blank(*record);
    spare_.splice(spare_.begin(), records_, record);
  }

  std::list<OutPut> records_;
  // Blank records for later.
  std::list<OutPut> spare_;
};

}  // namespace diraraz
