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

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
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
// them out again blank, with the room that their lists have grown, so that a round that has got
// going makes its records without allocating. A taken record is emptied when it is given out
// again, so that taking records costs nothing. A list that goes leaves its records to the next one
// made on the same thread, so that the next round starts with them. A record keeps its address
// while others come and go.
class OutPutList {
  template <class List, class Record>
  class Cursor {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = OutPut;
    using difference_type = std::ptrdiff_t;
    using pointer = Record*;
    using reference = Record&;

    Cursor() = default;
    Cursor(List* list, std::size_t index) : list_(list), index_(index) {}
    Record& operator*() const { return list_->At(index_); }
    Record* operator->() const { return &list_->At(index_); }
    Cursor& operator++() {
      ++index_;
      return *this;
    }
    Cursor operator++(int) {
      const Cursor before = *this;
      ++index_;
      return before;
    }
    bool operator==(const Cursor&) const = default;

   private:
    List* list_ = nullptr;
    std::size_t index_ = 0;
  };

 public:
  using iterator = Cursor<OutPutList, OutPut>;
  using const_iterator = Cursor<const OutPutList, const OutPut>;

  // What a record is given, so that only that is emptied when it is given out again: most records
  // hold one kind of news.
  enum class Holds : std::uint8_t {
    Anything,
    Event,    // `boardEvent` alone
    Move,     // `command` and `givenTo` alone
    Offer,    // `receiver` and `nextAutoCommand` alone
    Nothing,  // blank: what a record is before it is first given out; never asked for
  };

  OutPutList() = default;
  // A copy has the records, and none of the blank ones kept for later.
  OutPutList(const OutPutList& other) { *this = other; }
  OutPutList(OutPutList&& other) noexcept { *this = std::move(other); }
  ~OutPutList() { LeaveRecords(); }
  OutPutList& operator=(const OutPutList& other) {
    if (this == &other) return *this;
    clear();
    for (const OutPut& record : other) emplace_back() = record;
    return *this;
  }
  OutPutList& operator=(OutPutList&& other) noexcept {
    LeaveRecords();
    blocks_ = std::move(other.blocks_);
    ring_ = std::move(other.ring_);
    mask_ = std::exchange(other.mask_, kNoRing);
    head_ = std::exchange(other.head_, 0);
    count_ = std::exchange(other.count_, 0);
    return *this;
  }

  iterator begin() { return {this, 0}; }
  iterator end() { return {this, count_}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, count_}; }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  OutPut& front() { return At(0); }
  OutPut& back() { return At(count_ - 1); }
  const OutPut& front() const { return At(0); }
  const OutPut& back() const { return At(count_ - 1); }

  // A blank record at the back, to be given only what `holds` says.
  OutPut& emplace_back(Holds holds = Holds::Anything) {
    if (count_ == mask_ + 1) Grow();
    Place& place = ring_[Slot(count_++)];
    Blank(place);
    place.holds = holds;
    return *place.record;
  }

  // Takes back the last record given out.
  void pop_back() {
    assert(count_ > 0);
    --count_;
  }

  void pop_front() {
    assert(count_ > 0);
    head_ = Slot(1);
    --count_;
  }

  void clear() { count_ = 0; }

  // Takes out the records that `taken` is true of, wherever they stand, and tells how many.
  template <class Predicate>
  std::size_t remove_if(Predicate taken) {
    std::size_t kept = 0;
    for (std::size_t index = 0; index < count_; ++index) {
      Place& place = ring_[Slot(index)];
      if (!taken(std::as_const(*place.record))) std::swap(ring_[Slot(kept++)], place);
    }
    return std::exchange(count_, kept) - kept;
  }

 private:
  class LeftRecords;

  struct Place {
    OutPut* record;
    // What the record has been given since it was last emptied.
    Holds holds;
  };
  using Blocks = std::vector<std::unique_ptr<OutPut[]>>;
  using Ring = std::vector<Place>;

  // Empties what the record was given, and keeps what its lists have allocated.
  static void Blank(Place& place) {
    OutPut& record = *place.record;
    // The events first, since most records are.
    if (place.holds == Holds::Event) {
      record.boardEvent.reset();
    } else if (place.holds == Holds::Move) {
      record.command.clear();
      record.givenTo.reset();
    } else if (place.holds == Holds::Offer) {
      record.receiver.clear();
      record.nextAutoCommand.clear();
    } else if (place.holds == Holds::Anything) {
      Blank(record);
    }
    place.holds = Holds::Nothing;
  }

  // Empties every field. Out of line, since few records hold more than one kind of news.
  static void Blank(OutPut& record);

  std::size_t Slot(std::size_t index) const { return (head_ + index) & mask_; }
  OutPut& At(std::size_t index) { return *ring_[Slot(index)].record; }
  const OutPut& At(std::size_t index) const { return *ring_[Slot(index)].record; }

  // Makes room for as many records again, behind the ones in the queue. A list without records
  // first takes those that another has left.
  void Grow() {
    if (ring_.empty() && TakeLeftRecords(blocks_, ring_)) {
      mask_ = ring_.size() - 1;
      return;
    }
    std::rotate(ring_.begin(), ring_.begin() + static_cast<std::ptrdiff_t>(head_), ring_.end());
    head_ = 0;
    const std::size_t more = std::max<std::size_t>(ring_.size(), kFirstRecords);
    ring_.reserve(ring_.size() + more);
    OutPut* const block = blocks_.emplace_back(std::make_unique<OutPut[]>(more)).get();
    for (std::size_t i = 0; i < more; ++i) ring_.push_back({block + i, Holds::Nothing});
    mask_ = ring_.size() - 1;
  }

  // Blanks the records and leaves them for the next list of this thread, or frees them.
  void LeaveRecords() noexcept {
    if (ring_.empty()) return;
    for (Place& place : ring_) Blank(place);
    count_ = 0;
    PutLeftRecords(std::move(blocks_), std::move(ring_));
    blocks_.clear();
    ring_.clear();
    head_ = 0;
    mask_ = kNoRing;
  }

  // The records that a list of this thread has left, blank and in a ring of a power of two, if any.
  static bool TakeLeftRecords(Blocks& blocks, Ring& ring);
  static void PutLeftRecords(Blocks blocks, Ring ring) noexcept;

  // A power of two, as every size of the ring is.
  static constexpr std::size_t kFirstRecords = 8;
  // The mask without a ring, which a count of none fills.
  static constexpr std::size_t kNoRing = std::numeric_limits<std::size_t>::max();

  // Every record made, a block at a time. The ring is `count_` of them from `head_` on, wrapping
  // round, and then the others, blank or taken.
  Blocks blocks_;
  Ring ring_;
  // One less than the size of the ring, so that a full ring is told without asking the ring.
  std::size_t mask_ = kNoRing;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

}  // namespace diraraz
