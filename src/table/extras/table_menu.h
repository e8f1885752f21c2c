// The table's menu, which its button and the back key open. It offers what the present mode allows.
// The game goes on behind it, up to the user's next turn.
#pragma once

#include "foundation/dialogs/question_dialog.h"
#include "server/settings/setting_dialog.h"
#include "shell/support/report/defect_report_manager.h"
#include "shell/support/support_screens.h"

namespace diraraz {

class DirarazManager;
class RuleManager;

class TableMenu : public Owner {
 public:
  TableMenu(const ui::View& scene, DirarazManager& director, RuleManager& rules);

 private:
  std::unique_ptr<DialogOpenClose> Build(const ui::View& view);
  void Open();
  void OnBackKey();

  DirarazManager& director_;
  RuleManager& rules_;
  SettingDialog settings_;
  SupportScreens support_;
  DefectReportManager defectReport_;
  ui::Lazy<DialogOpenClose> dialog_;
  ui::Lazy<QuestionDialog> abandonQuestion_;
};

}  // namespace diraraz
