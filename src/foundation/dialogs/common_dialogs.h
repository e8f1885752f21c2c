#pragma once

#include "foundation/dialogs/instant_dialog.h"
#include "foundation/dialogs/link_dialog.h"
#include "foundation/dialogs/loading.h"

namespace diraraz {

// The message dialog, the word on a link that could not be opened and the loading sign, over all
// else of a scene. Every scene holds one of these, declared before the members that may use them.
class CommonDialogs {
 private:
  ui::Screen screen_{"foundation/dialogs/CommonDialogs.qml", ui::Layer::Popup};
  Loading loading_{screen_.Child("loading")};
  InstantDialog instantDialog_{screen_.Child("instantDialog")};
  LinkDialog linkDialog_{screen_.Child("linkDialog")};
};

}  // namespace diraraz
