#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "platform/audio/audio_format.h"

namespace diraraz {

// The bytes that open a WAV file in the app's sample format. The samples follow at once.
struct WavHeader {
  explicit WavHeader(std::size_t frames)
      : dataBytes(static_cast<std::uint32_t>(frames * kAudioFrameBytes)) {
    riffBytes = sizeof(WavHeader) - offsetof(WavHeader, wave) + dataBytes;
  }

  char riff[4] = {'R', 'I', 'F', 'F'};
  std::uint32_t riffBytes;
  char wave[4] = {'W', 'A', 'V', 'E'};
  char format[4] = {'f', 'm', 't', ' '};
  std::uint32_t formatBytes = 16;
  std::uint16_t encoding = 1;  // Plain integer samples.
  std::uint16_t channels = kAudioChannels;
  std::uint32_t sampleRate = kAudioSampleRate;
  std::uint32_t bytesPerSecond = kAudioSampleRate * kAudioFrameBytes;
  std::uint16_t frameBytes = kAudioFrameBytes;
  std::uint16_t sampleBits = 8 * kAudioSampleBytes;
  char data[4] = {'d', 'a', 't', 'a'};
  std::uint32_t dataBytes;
};

static_assert(sizeof(WavHeader) == 44 && std::endian::native == std::endian::little,
              "The header and the samples lie in memory as they do in the file");

}  // namespace diraraz
