#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/view.h"

namespace diraraz {

// One figure of the records: its name and its value with the unit.
class RecordNode {
 public:
  explicit RecordNode(ui::View view);

  // `count` is rich text: the unit is set smaller. The rows alternate their backgrounds by `index`.
  void SetUp(int index, std::string_view name, std::string_view count) const;

  const ui::View& View() const { return view_; }

 private:
  ui::View view_;
  ui::Node frame_;
  ui::Label mainName_;
  ui::Label countName_;
  std::vector<Color> frameList_;
};

}  // namespace diraraz
