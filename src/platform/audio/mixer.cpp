/*
 * Each channel is a strip with up to two voices: the one playing and an earlier one fading out.
 * Game calls only change strips; `Render` advances the voices, adds them up in floats and limits
 * the sums to 16 bits. One mutex guards the strips, and `Play`, `Stop` and `SetGain` throw on a
 * channel that is not open.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace diraraz {
namespace {

constexpr float kRampSeconds = 0.01f;
// This is 1/320, so a full swing from 0 to 1 takes 320 frames, or 10 ms.
constexpr float kMostGainChange = 1 / (kRampSeconds * kAudioSampleRate);  // From frame to frame.

// Bends the rare peak of many sounds at once below full scale, where cutting it off would crackle.
std::int16_t Limit(float sample) {
  constexpr float kKnee = 0.8f * INT16_MAX;
  constexpr float kRoom = INT16_MAX - kKnee;
  const float excess = std::abs(sample) - kKnee;
  // Since tanh stays within 1, the result fits 16 bits: 32767 becomes about 31205.
  if (excess > 0) sample = std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
  return static_cast<std::int16_t>(std::lround(sample));
}

}  // namespace

MixerChannel Mixer::Open() {
  const std::scoped_lock lock(mutex_);
  return strips_.try_emplace(MixerChannel{opened_++}).first->first;
}

void Mixer::Close(MixerChannel channel) {
  const std::scoped_lock lock(mutex_);
  strips_.erase(channel);
}

void Mixer::Play(MixerChannel channel, const AudioClip& clip, bool loop) {
  const std::scoped_lock lock(mutex_);
  Strip& strip = strips_.at(channel);
  strip.Release();
  strip.playing = Voice{clip, loop};
}

void Mixer::Stop(MixerChannel channel) {
  const std::scoped_lock lock(mutex_);
  strips_.at(channel).Release();
}

void Mixer::SetGain(MixerChannel channel, float gain) {
  const std::scoped_lock lock(mutex_);
  strips_.at(channel).gain = gain;
}

void Mixer::Render(std::span<AudioFrame> output) {
  std::vector<Sum> sums(output.size());
  {
    const std::scoped_lock lock(mutex_);
    for (auto& [channel, strip] : strips_) strip.AddTo(sums);
  }
  for (std::size_t i = 0; i < output.size(); ++i) {
    std::ranges::transform(sums[i], output[i].begin(), Limit);
  }
}

void Mixer::Strip::Release() {
  // A voice not yet rendered has nothing to fade, so it is dropped and an earlier fade goes on.
  if (playing && playing->Heard()) fading = std::move(playing);
  playing.reset();
}

void Mixer::Strip::AddTo(std::span<Sum> sums) {
  if (playing && !playing->AddTo(sums, gain)) playing.reset();
  // The clamp in `Voice::AddTo` lands on exactly 0, so the comparison does come true.
  if (fading && (!fading->AddTo(sums, 0) || fading->gain == 0)) fading.reset();
}

bool Mixer::Voice::AddTo(std::span<Sum> sums, float targetGain) {
  // An effect starts from silence and keeps its attack. A loop starts in mid-wave, so it fades in.
  if (!Heard() && !loop) gain = targetGain;
  for (Sum& sum : sums) {
    // Checked before the read, so a clip that ends exactly with the buffer is dropped on the next
    // render.
    if (position == clip.FrameCount()) {
      if (!loop) return false;
      position = 0;
    }
    gain = std::clamp(targetGain, gain - kMostGainChange, gain + kMostGainChange);
    const AudioFrame frame = clip.Frame(position++);
    for (int side = 0; side < kAudioChannels; ++side) sum[side] += gain * frame[side];
  }
  return true;
}

}  // namespace diraraz
