// The title's list of lessons, which marks the unread ones and starts the one that is chosen.
#pragma once

#include <vector>

#include "foundation/dialogs/question_dialog.h"

namespace diraraz {

class CPUStartManager;

class TutorialListDialog : public Owner {
 public:
  // Loads its view into `place`.
  TutorialListDialog(const ui::Node& place, CPUStartManager& cpuStartManager);

  void Open();

 private:
  void Select(int num);

  CPUStartManager& cpuStartManager_;
  ui::Screen view_;
  DialogOpenClose dialog_;
  QuestionDialog checkDialog_;
  ui::Node checkNode_;
  std::vector<ui::Button> rows_;
};

}  // namespace diraraz
