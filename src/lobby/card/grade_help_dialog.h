// The table of grades in the help: each grade's icon, the points that lead to it, and what each
// place of a game does to the points.
#pragma once

#include <vector>

#include "platform/ui/view.h"

namespace diraraz {

class GradeHelpDialog {
 public:
  explicit GradeHelpDialog(const ui::View& view)
      : content_(view.Child("content")), node_(view.Template("node")) {}

  // Rebuilds the rows from the present lobby record.
  void SetUp();

 private:
  ui::Node content_;
  ui::Template node_;
  std::vector<ui::View> pool_;
};

}  // namespace diraraz
