// The help of the ranked home, a page for each topic. It opens again on the page shown last.
#pragma once

#include <vector>

#include "foundation/dialogs/dialog_open_close.h"
#include "lobby/card/grade_help_dialog.h"

namespace diraraz {

class OnlineHelpDialog : public Owner {
 public:
  static constexpr int kGradePage = 2;

  explicit OnlineHelpDialog(ui::View view);

  void Open();
  void ChangePage(int page);
  int page() const { return page_; }

 private:
  void LayoutUpdate();

  DialogOpenClose dialog_;
  ui::Dropdown tabs_;
  ui::ScrollView scroll_;
  std::vector<ui::Node> pages_;
  GradeHelpDialog gradeHelp_;
  int page_ = 0;
};

}  // namespace diraraz
