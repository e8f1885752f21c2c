// Plays the background music (BGM) and the sound effects (SE). One piece of music loops at a time
// and carries on across scenes; each effect has a source of its own, so different effects overlap
// while a repeated one starts over. The player's mutes and the volumes are kept in the store.
#pragma once

#include <string_view>

#include "foundation/sound/sound.h"

namespace diraraz {

class SoundManager {
 public:
  SoundManager() = delete;

  // Gives every control the `button` sound from now on. The app's root calls it once.
  static void PlayOnButtonClicks();

  // Applies the stored volumes and mutes, as happens on first use.
  static void Initialize();

  // Brings the music volume back to 1 and changes to the named music. The music that is already
  // assigned is never restarted, even after `StopBgm`. Unknown names are ignored, here and below.
  static void PlayBgm(std::string_view name);
  static void PlayBgm(Sound::Name name) { PlayBgm(Sound::ToString(name)); }
  static void StopBgm();

  // Plays an effect from its beginning. A `bgmVol` below 1 ducks the music for the effect's length.
  static void PlaySe(std::string_view name, float bgmVol = 1);
  static void PlaySe(Sound::Name name, float bgmVol = 1) { PlaySe(Sound::ToString(name), bgmVol); }
  static void StopSe();
  static void StopSe(std::string_view name);

  struct Mute {
    static constexpr std::string_view BgmKey = "SoundManager.Mute.BgmKey";
    static constexpr std::string_view SeKey = "SoundManager.Mute.SeKey";

    static void Initialize();

    static bool Bgm();
    static void SetBgm(bool mute);
    static bool Se();
    static void SetSe(bool mute);

    // Silences the music, as while an ad runs, without touching the player's choice; false goes
    // back to that choice.
    static void ForceMuteBGM(bool forceMute);
  };

  // Volumes run from 0 to 1.
  struct Volume {
    static constexpr std::string_view BgmKey = "SoundManager.Volume.BgmKey";
    static constexpr std::string_view SeKey = "SoundManager.Volume.SeKey";

    static void Initialize();

    static float Bgm();
    static void SetBgm(float volume);
    static float Se();
    static void SetSe(float volume);

    // Ducks the music to `volume`, and sets it to 1 after `waitSec` real seconds whatever other
    // duckings are doing.
    static void SetBgmVolume(float volume, float waitSec);
  };
};

}  // namespace diraraz
