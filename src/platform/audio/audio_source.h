// Sound as game code sees it. A source keeps its own account of what it plays, on the unscaled
// clock, so the game behaves the same with and without an audio device. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/signal.h"

namespace diraraz {

enum class MixerChannel;

// Plays one clip at a time. Hold it in a component or in `AppState`.
class AudioSource {
 public:
  enum class Repeat { Once, Loop };

  explicit AudioSource(Repeat repeat = Repeat::Once);
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // Assigning a clip stops the source.
  const std::optional<AudioClip>& Clip() const { return clip_; }
  void SetClip(std::optional<AudioClip> clip);

  // Plays the clip, if there is one, from its beginning.
  void Play();
  void Stop();
  bool IsPlaying() const;

  // From 0 to 1. A silenced source plays on unheard.
  void SetVolume(float volume);
  void SetMute(bool mute);

  // Fires with the clip's name whenever any source starts, heard or not.
  static Signal<std::string>& Played();

  // The names of the clips that can be heard now.
  static std::vector<std::string> Audible();

 private:
  float Gain() const { return mute_ ? 0 : volume_; }

  Repeat repeat_;
  MixerChannel channel_;
  std::optional<AudioClip> clip_;
  std::optional<double> startedAt_;
  float volume_ = 1;
  bool mute_ = false;
};

}  // namespace diraraz
