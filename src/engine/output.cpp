#include "engine/output.h"

#include <new>
#include <utility>

namespace diraraz {

// The records of lists gone from this thread. A game plays its rounds one after another, and a
// computer player copies a round and drops the copy, so a few sets are enough.
class OutPutList::LeftRecords {
 public:
  static constexpr std::size_t kMostSets = 4;

  struct Set {
    Blocks blocks;
    Ring ring;
  };

  ~LeftRecords() { gone_ = true; }

  // Null once the thread has begun to end, when its lists may still go.
  static LeftRecords* OfThisThread() {
    thread_local LeftRecords records;
    return gone_ ? nullptr : &records;
  }

  std::vector<Set> sets;

 private:
  static thread_local bool gone_;
};

thread_local bool OutPutList::LeftRecords::gone_ = false;

// Resetting a shared pointer makes and drops an empty one, so the few records with round-end data
// alone pay for it.
void OutPutList::Blank(OutPut& record) {
  record.state.reset();
  record.command.clear();
  record.givenTo.reset();
  record.receiver.clear();
  record.nextAutoCommand.clear();
  if (record.roundEndData) record.roundEndData.reset();
  record.boardEvent.reset();
  record.log.reset();
  record.serverEffectWait = 0;
}

bool OutPutList::TakeLeftRecords(Blocks& blocks, Ring& ring) {
  LeftRecords* const left = LeftRecords::OfThisThread();
  if (!left || left->sets.empty()) return false;
  blocks = std::move(left->sets.back().blocks);
  ring = std::move(left->sets.back().ring);
  left->sets.pop_back();
  return true;
}

void OutPutList::PutLeftRecords(Blocks blocks, Ring ring) noexcept {
  LeftRecords* const left = LeftRecords::OfThisThread();
  if (!left || left->sets.size() == LeftRecords::kMostSets) return;
  try {
    left->sets.push_back({std::move(blocks), std::move(ring)});
  } catch (const std::bad_alloc&) {
    // Without room to keep them, the records are freed.
  }
}

}  // namespace diraraz
