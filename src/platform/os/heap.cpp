#include "platform/os/heap.h"

#include <algorithm>
#include <atomic>
#include <malloc.h>

namespace diraraz {
namespace {

using Clock = std::chrono::steady_clock;

// When the asked-for give-back is due, in the steady clock's ticks; 0 when none is asked for.
std::atomic<Clock::rep> due = 0;

}  // namespace

// The allocator's own rule raises the size from which it maps blocks apart, and the free memory
// that each thread's heap keeps at its top, to the largest block freed so far, and giving the free
// pages back does not reach those tops. A room hub that sends frames of megabytes, which gRPC's
// threads take whole before they refuse them, would so leave megabytes in their heaps for the rest
// of the run. A fixed size keeps the default for the tops as well.
void Heap::KeepLargeBlocksApart() { mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes); }

void Heap::GiveBack() { malloc_trim(0); }

void Heap::GiveBackOnceSettled() {
  // Never 0, which stands for none.
  due = std::max<Clock::rep>((Clock::now() + kSettleTime).time_since_epoch().count(), 1);
}

bool Heap::TakeDueGiveBack() {
  const Clock::rep when = due.load();
  if (when == 0 || Clock::now().time_since_epoch().count() < when) return false;
  // Unless another ask has moved it on meanwhile.
  Clock::rep expected = when;
  return due.compare_exchange_strong(expected, 0);
}

}  // namespace diraraz
