// The way into a lesson: from the list, from the welcome, and from the end of the lesson before.
#pragma once

namespace diraraz {

class TutorialStartManager {
 public:
  // A lesson counts as read from its first start, which the server is told of.
  static void TutorialStart(int number);

 private:
  static void UpdateTutorialProgress(int progress);
};

}  // namespace diraraz
