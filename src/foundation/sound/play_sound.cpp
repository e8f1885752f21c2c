/*
 * Routes a named sound to the music or the effects of the sound manager, and starts it when its
 * screen appears.
 */
#include "foundation/sound/play_sound.h"

#include "foundation/sound/sound_manager.h"

namespace diraraz {

void PlaySound::Play() const {
  if (Sound::IsMusic(name_)) {
    SoundManager::PlayBgm(name_);
  } else {
    SoundManager::PlaySe(name_);
  }
}

void PlaySound::Stop() const {
  if (Sound::IsMusic(name_)) {
    // All music shares one source, so this stops whatever music is playing.
    SoundManager::StopBgm();
  } else {
    SoundManager::StopSe(Sound::ToString(name_));
  }
}

void PlaySound::Awake() {
  if (!node_ || node_.IsShown()) Play();
  if (!node_) return;
  node_.OnShownChanged(*this, [this](bool shown) {
    if (shown) Play();
  });
}

}  // namespace diraraz
