// The present scene's sign that the app is waiting, which also blocks all input. Waits may overlap:
// it stays until each `Open` has had its `Close`.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/view.h"

namespace diraraz {

class Loading : public Owner, public Singleton<Loading> {
 public:
  explicit Loading(ui::View view);

  static void Open();
  static void Close();

 private:
  static Loading* Checked();

  ui::Node root_;
  int endWait_ = 0;
};

}  // namespace diraraz
