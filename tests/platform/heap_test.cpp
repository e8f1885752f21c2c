#include "platform/os/heap.h"

#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <thread>

#include <gtest/gtest.h>

#include "support/driver.h"

namespace diraraz {
namespace {

constexpr std::size_t kMegabyte = 1 << 20;

// Allocates and touches a block, and says how much more the heap had mapped on its own meanwhile.
std::size_t MappedFor(std::size_t bytes) {
  const std::size_t before = mallinfo2().hblkhd;
  void* const block = std::malloc(bytes);
  std::memset(block, 1, bytes);
  const std::size_t during = mallinfo2().hblkhd;
  std::free(block);
  return during > before ? during - before : 0;
}

// A block of megabytes that a thread lets go of, as gRPC's do with a huge frame that they refuse,
// goes back to the system at once, however large the blocks that came and went before it: it is
// mapped on its own, and not left at the top of the thread's heap.
TEST(Heap, LargeBlocksAreMappedApartAfterLargerOnesHaveGone) {
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "a sanitizer's allocator keeps blocks of its own";
#endif
  const Driver app{{.boot = [] {}}};
  EXPECT_GE(MappedFor(24 * kMegabyte), 24 * kMegabyte);
  std::size_t mapped = 0;
  std::thread([&mapped] { mapped = MappedFor(6 * kMegabyte); }).join();
  EXPECT_GE(mapped, 6 * kMegabyte);
}

// The give-back that a refused stream asks for comes once things have settled, and once only.
TEST(Heap, AGiveBackAskedForComesOnceWhenSettled) {
  Heap::GiveBackOnceSettled();
  EXPECT_FALSE(Heap::TakeDueGiveBack());
  std::this_thread::sleep_for(Heap::kSettleTime / 2);
  Heap::GiveBackOnceSettled();  // Moves it on.
  std::this_thread::sleep_for(Heap::kSettleTime * 3 / 4);
  EXPECT_FALSE(Heap::TakeDueGiveBack());
  std::this_thread::sleep_for(Heap::kSettleTime / 2);
  EXPECT_TRUE(Heap::TakeDueGiveBack());
  EXPECT_FALSE(Heap::TakeDueGiveBack());
}

}  // namespace
}  // namespace diraraz
