// Plays a lesson on the ordinary table, where nobody thinks: the moves of the stored round wait in
// the reserved queue, and exactly one is submitted for each turn that the table has shown.
//
// That holds for the learner's moves too. One that was just made by hand is submitted all the same,
// refused and dropped, which keeps the queue in step and the next move behind its explanation.
#pragma once

#include "engine/stored_round.h"
#include "shell/tutorial/tutorial_choices.h"
#include "shell/tutorial/tutorial_flow.h"
#include "table/table_add_ons.h"

namespace diraraz {

class TutorialManager : public TableAddOns::Tutorial {
 public:
  static constexpr int TutorialMax() { return kStoredRoundCount - 1; }

  // The lesson that the next tutorial table plays.
  static int TutorialNumber();
  static void SetTutorialNumber(int number);

  // Fills the queue. The lesson's view goes into the table's `scene`.
  TutorialManager(const ui::View& scene, DirarazManager& director, ReserveCommandManager& reserve);

  // Shows the opening, and leaves the round where the director's `Init` looks for it. `Init` must
  // follow at once: a lesson left in the resume save would be offered as a suspended game.
  Routine SetUp() override;

 private:
  void StartRead();
  Routine Read();
  Routine SubmitNext();
  void Run(const TutorialEvent& event);
  void AddCardChange();
  static void NextTutorial();
  static void Exit();

  DirarazManager& director_;
  ReserveCommandManager& reserve_;
  StoredRound tutorialData_;
  Lesson lesson_;
  TutorialChoices choices_;
  TutorialFlow nowFlow_;
  bool readed_ = false;
};

}  // namespace diraraz
