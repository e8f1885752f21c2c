// How the app's heap gives memory back to the system.
#pragma once

#include <chrono>

namespace diraraz {

class Heap {
 public:
  // Blocks of this size or more are mapped on their own, and go back to the system when freed.
  static constexpr int kMappedBlockBytes = 1 << 20;
  // What a refused stream still had on the way arrives, and is dropped, within this time.
  static constexpr std::chrono::milliseconds kSettleTime{500};

  // Once, as the app starts.
  static void KeepLargeBlocksApart();

  // Gives the free pages back now. Takes 1 to 5 ms.
  static void GiveBack();

  // Asks for the free pages to go back at the end of the first frame once `kSettleTime` has passed
  // in real time; each ask moves that on. Any thread may ask.
  static void GiveBackOnceSettled();

  // At the end of a frame: true once, when what was asked for is due.
  static bool TakeDueGiveBack();
};

}  // namespace diraraz
