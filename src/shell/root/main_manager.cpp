#include "shell/root/main_manager.h"

#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/scenes/scene_change.h"
#include "foundation/sound/sound_manager.h"
#include "platform/scene/scenes.h"

namespace diraraz {

MainManager::MainManager() : Singleton(this) { SoundManager::PlayOnButtonClicks(); }

void MainManager::Awake() {
  Scenes::Changed().Subscribe(*this, DialogOpenClose::ResetOpenWait);
  SceneChange::FadeIn(SceneName::Title);
}

}  // namespace diraraz
