// How work outside the frame loop reaches it. Everything here may be used from any thread.
#pragma once

#include <functional>

namespace diraraz {

class MainThread {
 public:
  // Runs `action` on the main thread, early in the next frame. Bind it to its owner beforehand.
  static void Post(std::function<void()> action);

  // Whether the main thread is running posted work now.
  static bool RunningPosted();

  // For the frame loop only.
  static void RunPosted();
  static void DropPosted();
};

// Marks work that takes real time, such as a request or a search, for as long as it lives. Quitting
// waits a little for such work, and a test holds the clock still for it. Post the result first and
// let go of the mark afterwards.
class Busy {
 public:
  Busy();
  Busy(const Busy&) : Busy() {}
  Busy& operator=(const Busy&) = default;
  ~Busy();

  static bool Any();
};

}  // namespace diraraz
