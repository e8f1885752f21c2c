// Adds the playing clips up into one stream. The game works the channels while the device's thread
// renders. Whatever interrupts a clip (a stop, a restart, a change of gain) takes effect over a few
// milliseconds, because a jump in the wave is heard as a click.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <span>

#include "platform/audio/audio_clip.h"

namespace diraraz {

// Plays one clip at a time.
enum class MixerChannel {};

class Mixer {
 public:
  MixerChannel Open();
  void Close(MixerChannel channel);

  void Play(MixerChannel channel, const AudioClip& clip, bool loop);
  void Stop(MixerChannel channel);
  void SetGain(MixerChannel channel, float gain);

  // Fills `output` with the next stretch of the stream.
  void Render(std::span<AudioFrame> output);

 private:
  using Sum = std::array<float, kAudioChannels>;

  // One run through a clip.
  struct Voice {
    AudioClip clip;
    bool loop;
    float gain = 0;
    std::size_t position = 0;

    bool Heard() const { return position > 0; }

    // Returns whether there is more to come.
    bool AddTo(std::span<Sum> sums, float targetGain);
  };

  struct Strip {
    float gain = 1;
    std::optional<Voice> playing;
    std::optional<Voice> fading;

    void Release();
    void AddTo(std::span<Sum> sums);
  };

  std::mutex mutex_;
  std::map<MixerChannel, Strip> strips_;
  int opened_ = 0;
};

}  // namespace diraraz
