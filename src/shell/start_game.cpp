#include "shell/start_game.h"

#include "platform/scene/scenes.h"
#include "platform/ui/view.h"

namespace diraraz {
namespace {

class Backdrop : public Component {
  ui::Screen view_{"shell/WindowBackdrop.qml", ui::Layer::Backdrop};
};

}  // namespace

void StartGame() { Scenes::AddPersistent<Backdrop>(); }

}  // namespace diraraz
