// The list of the missions that a friend game may carry, each with its picture and what wins it.
// The friend home and the table of a game's missions each hold one.
#pragma once

#include <deque>

#include "foundation/dialogs/dialog_open_close.h"

namespace diraraz {

class FriendBonusHelpNode {
 public:
  FriendBonusHelpNode(ui::View view, std::string_view helpSprite, std::string_view helpString);

  const ui::View view;
};

class FriendBonusHelpDialog : public Owner {
 public:
  explicit FriendBonusHelpDialog(ui::View view);

  // Builds the list, on the first call only.
  void DialogCreate();

  void Open() { dialog_.Open(); }

 private:
  ui::View view_;
  DialogOpenClose dialog_;
  std::deque<FriendBonusHelpNode> nodeList_;
  bool isCreated_ = false;
};

}  // namespace diraraz
