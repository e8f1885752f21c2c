// What the learner may play. As a rule that is the script's move alone.
#pragma once

#include <deque>
#include <vector>

#include "engine/command.h"
#include "shell/tutorial/lessons/lesson.h"

namespace diraraz {

class TutorialChoices {
 public:
  // Narrows the lawful moves of a turn. They stay as they are when the script has no lawful one.
  std::vector<Command> CommandFilter(std::vector<Command> commands, int turn,
                                     const std::deque<Command>& script);

  void CommandFilterActive(bool act) { commandFilter_ = act; }

  // Replaces the next offer, and that one only. `hand` is the learner's.
  void SetDirectOverwrite(OverwriteSpot spot, Hand hand);

  // The cards of the one move in `offer` that can be made. None for a pass and for a free choice.
  static Hand AskedCards(const std::vector<Command>& offer);

 private:
  std::vector<Command> directOverwriteCommand_;
  bool commandFilter_ = true;
};

}  // namespace diraraz
