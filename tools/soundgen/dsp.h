// The raw material of every sound: sample buffers, decaying partials, noise and filters.
// Times are in seconds and frequencies in hertz throughout the generator.
#pragma once

#include <cstddef>
#include <numbers>
#include <vector>

#include "base/random.h"
#include "platform/audio/audio_format.h"

namespace diraraz::soundgen {

inline constexpr double kTau = 2 * std::numbers::pi;

using Mono = std::vector<float>;

struct Stereo {
  Mono left;
  Mono right;

  std::size_t Size() const { return left.size(); }
  void Resize(std::size_t size);
  void Scale(double gain);
};

constexpr std::size_t Samples(double seconds) {
  return static_cast<std::size_t>(seconds * kAudioSampleRate + 0.5);
}

constexpr double Seconds(std::size_t samples) {
  return static_cast<double>(samples) / kAudioSampleRate;
}

double FromDecibels(double decibels);

// Rises smoothly from 0 to 1 as `progress` does, and stays there.
double Ease(double progress);

// Eases the start and the end of a sound in and out, so that neither clicks.
void Fade(Mono& sound, double in, double out);

// Lets through a band of frequencies, which is the narrower the higher its quality.
class BandPass {
 public:
  BandPass(double centre, double quality) { Tune(centre, quality); }

  // Moves the band while the filter rings.
  void Tune(double centre, double quality);
  double operator()(double input);

 private:
  double gain_ = 0;
  double feedback1_ = 0;
  double feedback2_ = 0;
  double state1_ = 0;
  double state2_ = 0;
};

// White noise from -1 to 1.
inline double Noise(Random& random) { return 2.0 * random.Fraction() - 1; }

// Adds a sine wave that falls to 1/e in `decay`: one mode of a struck or plucked body.
void AddPartial(Mono& sound, double frequency, double amplitude, double decay);

// Adds a band of noise that falls to 1/e in `decay`: the contact of a pick, a stick or a card.
void AddBurst(Mono& sound, double centre, double amplitude, double decay, Random& random);

}  // namespace diraraz::soundgen
