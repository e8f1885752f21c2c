// One card of the hand editor, in the grid of the whole deck or in the row of the edited hand. A
// tap hands it to the editor, which places the card or takes it back.
#pragma once

#include "platform/ui/view.h"

namespace diraraz {

class HandDebugManager;

class HandDebugNode : public Owner {
 public:
  HandDebugNode(ui::View view, HandDebugManager& owner);

  // `isCover`: the card is placed already, with some player; it is shown grey.
  void Init(int id, bool isCover);

  const ui::View& View() const { return view_; }
  int Id() const { return id_; }
  bool IsCover() const { return isCover_; }

 private:
  ui::View view_;
  int id_ = -1;
  bool isCover_ = false;
};

}  // namespace diraraz
