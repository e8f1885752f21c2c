// The few calls by which the stored settings and rules reach the loudspeaker and the screens, which
// the fuzz targets do without.
#include "foundation/scenes/scene_change.h"
#include "foundation/sound/sound_manager.h"
#include "platform/store/prefs.h"

namespace diraraz {

bool SceneChange::IsCurrent(SceneName) { return false; }

bool SoundManager::Mute::Bgm() { return Prefs::GetInt(BgmKey) == 1; }
bool SoundManager::Mute::Se() { return Prefs::GetInt(SeKey) == 1; }
void SoundManager::Mute::SetBgm(bool mute) { Prefs::SetInt(BgmKey, mute); }
void SoundManager::Mute::SetSe(bool mute) { Prefs::SetInt(SeKey, mute); }

}  // namespace diraraz
