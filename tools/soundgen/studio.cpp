#include "studio.h"

#include <algorithm>
#include <cmath>

#include "reverb.h"
#include "score.h"

namespace diraraz::soundgen {
namespace {

// The ear judges a short sound by about this much of it.
constexpr double kMoment = 0.1;

// In decibels. It leaves room for the music under an effect.
constexpr double kEffectCeiling = -5;

// The root mean square of the loudest stretch of `window` samples.
double Level(const Stereo& sound, std::size_t window) {
  const auto power = [&](std::size_t i) {
    return (std::pow(sound.left[i], 2) + std::pow(sound.right[i], 2)) / kAudioChannels;
  };
  double sum = 0;
  double most = 0;
  for (std::size_t i = 0; i < sound.Size(); ++i) {
    sum += power(i) - (i >= window ? power(i - window) : 0);
    most = std::max(most, sum);
  }
  return std::sqrt(most / window);
}

double Peak(const Stereo& sound) {
  float peak = 0;
  for (std::size_t i = 0; i < sound.Size(); ++i) {
    peak = std::max({peak, std::abs(sound.left[i]), std::abs(sound.right[i])});
  }
  return peak;
}

// A player leans on the bar's first step, less on the other beats, and least between them.
double Accent(int step) {
  if (step % kStepsPerBar == 0) return 1;
  return step % 2 == 0 ? 0.9 : 0.78;
}

}  // namespace

void Studio::Add(const Mono& sound, double time, Placement placement) {
  const std::size_t start = Samples(time);
  dry_.Resize(std::max(dry_.Size(), start + sound.size()));
  toReverb_.resize(dry_.Size());

  const double left = placement.level * std::sqrt((1 - placement.pan) / 2);
  const double right = placement.level * std::sqrt((1 + placement.pan) / 2);
  for (std::size_t i = 0; i < sound.size(); ++i) {
    dry_.left[start + i] += left * sound[i];
    dry_.right[start + i] += right * sound[i];
    toReverb_[start + i] += placement.level * placement.room * sound[i];
  }
}

int Studio::Play(const Track& track, double step, double time) {
  // No hand is exact: each note comes a little late and a little off its strength.
  constexpr double kMostLateness = 0.02;  // In steps.
  constexpr double kUnevenness = 0.07;

  const Score score = ParseScore(track.score);
  for (const Note& note : score.notes) {
    Placement placement = track.placement;
    placement.level *= Accent(note.step) * (1 + kUnevenness * Noise(random_));
    const double start = time + step * (note.step + kMostLateness * random_.Fraction());
    Add(track.instrument(note.pitch, note.steps * step, random_), start, placement);
  }
  return score.steps;
}

Stereo Studio::Loop(double length, double loudness) const {
  Stereo sound = MixDown(Seconds(dry_.Size()) + 2 * kReverbTime);
  const std::size_t size = Samples(length);
  for (std::size_t i = size; i < sound.Size(); ++i) {
    sound.left[i % size] += sound.left[i];
    sound.right[i % size] += sound.right[i];
  }
  sound.Resize(size);
  sound.Scale(FromDecibels(loudness) / Level(sound, size));
  return sound;
}

Stereo Studio::Effect(double length, double loudness) const {
  Stereo sound = MixDown(length);
  Fade(sound.left, 0, length / 4);
  Fade(sound.right, 0, length / 4);
  sound.Scale(std::min(FromDecibels(loudness) / Level(sound, Samples(kMoment)),
                       FromDecibels(kEffectCeiling) / Peak(sound)));
  return sound;
}

Stereo Studio::MixDown(double length) const {
  Mono toReverb = toReverb_;
  toReverb.resize(Samples(length));
  Stereo sound = Reverberate(toReverb);
  for (std::size_t i = 0; i < std::min(sound.Size(), dry_.Size()); ++i) {
    sound.left[i] += dry_.left[i];
    sound.right[i] += dry_.right[i];
  }
  return sound;
}

}  // namespace diraraz::soundgen
