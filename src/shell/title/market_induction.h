// The update prompt: tells the player, once a run, that the store has a newer version. The server
// can make the update mandatory, and then nothing closes the prompt and every visit opens it.
//
// It is also the gate of the title's other pop-ups, which wait until it is known whether it opens.
#pragma once

#include "foundation/dialogs/dialog_open_close.h"

namespace diraraz {

class MarketInduction : public Owner {
 public:
  explicit MarketInduction(const ui::View& view);

  // For when the load of the remote configuration has ended, however it went.
  void DialogCheck();

 private:
  DialogOpenClose dialogObject_;
  ui::Button closeButton_;
  ui::Label titleSubText_;
  ui::Node forceNote_;
};

}  // namespace diraraz
