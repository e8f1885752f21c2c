#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio/audio_format.h"

namespace diraraz {

// One sample for each speaker.
using AudioFrame = std::array<std::int16_t, kAudioChannels>;

// A sound that is built into the binary. It is played from where it lies, so loading and copying a
// clip cost next to nothing, and any thread may read it.
class AudioClip {
 public:
  // Logs an error when there is no such clip or it is not in the app's sample format.
  static std::optional<AudioClip> Load(std::string_view name);

  // The samples must outlive the clip.
  AudioClip(std::string_view name, std::span<const std::byte> samples)
      : name_(name), samples_(samples) {}

  const std::string& Name() const { return name_; }
  double Length() const { return static_cast<double>(FrameCount()) / kAudioSampleRate; }

  std::size_t FrameCount() const { return samples_.size() / kAudioFrameBytes; }
  AudioFrame Frame(std::size_t index) const;

 private:
  std::string name_;
  std::span<const std::byte> samples_;
};

}  // namespace diraraz
