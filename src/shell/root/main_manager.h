// The root: the one object that lasts through all scenes. It starts the app, and holds what has to
// go on between screens.
#pragma once

#include "foundation/widgets/tap_anime_controller.h"
#include "platform/scene/component.h"
#include "platform/ui/view.h"

namespace diraraz {

class MainManager : public Component, public Singleton<MainManager> {
 public:
  MainManager();

 private:
  void Awake() override;

  ui::Screen backdrop_{"shell/root/WindowBackdrop.qml", ui::Layer::Backdrop};
  TapAnimeController tapAnimeController_;
};

}  // namespace diraraz
