/*
 * Keeps one looping source for the music and one source for each effect in an app-wide
 * `SoundPool`, looked up by clip name. The first call of `Pool` applies the stored volumes and
 * mutes, so callers need no set-up of their own. Each setter changes the live sources and the
 * store together, except `ForceMuteBGM`, which touches the source alone.
 */
#include "foundation/sound/sound_manager.h"

#include <map>
#include <utility>

#include "platform/audio/audio_source.h"
#include "platform/scene/app_state.h"
#include "platform/scene/timers.h"
#include "platform/store/prefs.h"
#include "platform/ui/stage.h"

namespace diraraz {
namespace {

// Every clip, ready to play.
struct SoundPool {
  SoundPool() {
    for (int i = 0; i < Sound::kCount; ++i) {
      const auto sound = static_cast<Sound::Name>(i);
      const std::string_view name = Sound::ToString(sound);
      if (Sound::IsMusic(sound)) {
        bgm[name] = AudioClip::Load(name);
      } else {
        seSources[name].SetClip(AudioClip::Load(name));
      }
    }
  }

  // The keys are views of the literals in `Sound::ToString`, which live as long as the program.
  std::map<std::string_view, std::optional<AudioClip>> bgm;
  AudioSource bgmSource{AudioSource::Repeat::Loop};
  std::map<std::string_view, AudioSource> seSources;
  bool initialized = false;
};

SoundPool& Pool() {
  SoundPool& pool = AppState<SoundPool>();
  // The flag is set before `Initialize` runs, because the setters called from there come back to
  // `Pool` and would otherwise recurse without end.
  if (!std::exchange(pool.initialized, true)) SoundManager::Initialize();
  return pool;
}

AudioSource* FindSe(std::string_view name) {
  const auto found = Pool().seSources.find(name);
  // Null for an unknown name, and for music, which has no entry among the effects.
  return found == Pool().seSources.end() ? nullptr : &found->second;
}

// No screen sets the effects' volume, so a damaged one would silence them for good.
float StoredVolume(std::string_view key) {
  const float volume = Prefs::GetFloat(key, 1);
  // The test states what is allowed, so NaN, which fails both comparisons, gives 1, just as -0.5
  // and 1.5 do.
  return volume >= 0 && volume <= 1 ? volume : 1;
}

}  // namespace

void SoundManager::PlayOnButtonClicks() {
  ui::Stage::ButtonClicked().Subscribe(Owner::App(), [] { PlaySe(Sound::Name::button); });
}

void SoundManager::Initialize() {
  Volume::Initialize();
  Mute::Initialize();
}

void SoundManager::PlayBgm(std::string_view name) {
  // This also heals a volume that was stored ducked when the last run ended.
  Volume::SetBgm(1);

  const auto found = Pool().bgm.find(name);
  AudioSource& source = Pool().bgmSource;
  // The volume is reset before this return, so asking for the music already assigned still ends a
  // ducking.
  if (found == Pool().bgm.end() || (source.Clip() && source.Clip()->Name() == name)) return;
  source.SetClip(found->second);
  source.Play();
}

void SoundManager::StopBgm() { Pool().bgmSource.Stop(); }

void SoundManager::PlaySe(std::string_view name, float bgmVol) {
  AudioSource* source = FindSe(name);
  if (!source || !source->Clip()) return;
  source->Play();
  // With a `bgmVol` of 0.3 and a clip of 2 seconds, the music drops to 0.3 and goes to 1 two
  // seconds later.
  if (bgmVol < 1) Volume::SetBgmVolume(bgmVol, static_cast<float>(source->Clip()->Length()));
}

void SoundManager::StopSe() {
  for (auto& [name, source] : Pool().seSources) source.Stop();
}

void SoundManager::StopSe(std::string_view name) {
  if (AudioSource* source = FindSe(name)) source->Stop();
}

void SoundManager::Mute::Initialize() {
  // Setting what was just read hands the stored choice to the sources.
  SetBgm(Bgm());
  SetSe(Se());
}

bool SoundManager::Mute::Bgm() { return Prefs::GetInt(BgmKey, 0) == 1; }

void SoundManager::Mute::SetBgm(bool mute) {
  Pool().bgmSource.SetMute(mute);
  Prefs::SetInt(BgmKey, mute);
}

bool SoundManager::Mute::Se() { return Prefs::GetInt(SeKey, 0) == 1; }

void SoundManager::Mute::SetSe(bool mute) {
  for (auto& [name, source] : Pool().seSources) source.SetMute(mute);
  Prefs::SetInt(SeKey, mute);
  Prefs::Flush();
}

void SoundManager::Mute::ForceMuteBGM(bool forceMute) {
  // The player's own mute wins: while `Bgm()` is true, passing false keeps the music silent.
  Pool().bgmSource.SetMute(forceMute || Bgm());
}

void SoundManager::Volume::Initialize() {
  // A damaged volume reads as 1, so this also rewrites it as 1 in the store.
  SetBgm(Bgm());
  SetSe(Se());
}

float SoundManager::Volume::Bgm() { return StoredVolume(BgmKey); }

void SoundManager::Volume::SetBgm(float volume) {
  Pool().bgmSource.SetVolume(volume);
  Prefs::SetFloat(BgmKey, volume);
  Prefs::Flush();
}

float SoundManager::Volume::Se() { return StoredVolume(SeKey); }

void SoundManager::Volume::SetSe(float volume) {
  for (auto& [name, source] : Pool().seSources) source.SetVolume(volume);
  Prefs::SetFloat(SeKey, volume);
  Prefs::Flush();
}

void SoundManager::Volume::SetBgmVolume(float volume, float waitSec) {
  SetBgm(volume);
  const auto restore = [] { SetBgm(1); };
  After(Owner::App(), waitSec, restore, Clock::Unscaled);
}

}  // namespace diraraz
