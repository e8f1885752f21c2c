// The one sample format that the generator writes, the mixer adds up and the device is handed:
// signed 16-bit samples, left and right in turn. Nothing is ever converted or resampled.
#pragma once

namespace diraraz {

inline constexpr int kAudioSampleRate = 32'000;
inline constexpr int kAudioChannels = 2;
inline constexpr int kAudioSampleBytes = 2;
inline constexpr int kAudioFrameBytes = kAudioChannels * kAudioSampleBytes;

}  // namespace diraraz
