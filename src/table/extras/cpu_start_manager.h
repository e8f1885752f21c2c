// The way into single play, from the title and from the table: first the question about a suspended
// game, then the rules screen, then the table.
//
//   Item { objectName: "resumeQuestion" }  // Above the rules screen.
//
//   CPUStartManager starter_{view_.Child("resumeQuestion"), rules_, singleButton};
#pragma once

#include "table/extras/cpu_reproduction_check_dialog.h"

namespace diraraz {

class RuleManager;

class CPUStartManager {
 public:
  CPUStartManager(ui::Node place, RuleManager& ruleManager, TriangleButton triangleButton = {})
      : reproductionCheckDialog(std::move(place), std::move(triangleButton)),
        ruleManager_(ruleManager) {}

  void ToCPU();

  // With `ruleOpen` the rules screen comes first, unless it is open already. The table goes on
  // with the suspended game if there is one.
  void StartCPU(bool ruleOpen);

  // For what would take the place of a suspended game. True when there is one: the player is then
  // asked whether to resume or discard it, and the caller does nothing.
  bool OfferToResume();

  CPUReproductionCheckDialog reproductionCheckDialog;

 private:
  RuleManager& ruleManager_;
};

}  // namespace diraraz
