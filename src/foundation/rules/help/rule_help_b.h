// The illustrated help: one page for each category of house rules. Its view is loaded into `place`
// at first use.
#pragma once

#include <optional>

#include "foundation/dialogs/dialog_open_close.h"

namespace diraraz {

class RuleHelpB : public Owner {
 public:
  explicit RuleHelpB(ui::Node place) : place_(std::move(place)) {}

  // Pages wrap round at both ends.
  void PageSet(int page);
  void Open();

 private:
  void Load();
  void PageChange(int add) { PageSet(pageNum_ + add); }

  ui::Node place_;
  std::optional<ui::Screen> view_;
  std::optional<DialogOpenClose> dialog_;
  ui::Label titleText_;
  ui::Label pageNumText_;
  ui::ScrollView scroll_;
  int pageNum_ = 0;
};

}  // namespace diraraz
