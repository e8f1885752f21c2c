#pragma once

#include "foundation/dialogs/instant_dialog.h"
#include "foundation/dialogs/loading.h"

namespace diraraz {

// The message dialog and the loading sign, over all else of a scene. Every scene holds one of
// these, declared before the members that may use them.
class CommonDialogs {
 private:
  ui::Screen screen_{"foundation/dialogs/CommonDialogs.qml", ui::Layer::Popup};
  Loading loading_{screen_.Child("loading")};
  InstantDialog instantDialog_{screen_.Child("instantDialog")};
};

}  // namespace diraraz
