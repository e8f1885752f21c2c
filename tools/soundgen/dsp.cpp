#include "dsp.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace diraraz::soundgen {
namespace {

// Less than one step of a 16-bit sample.
constexpr double kInaudible = 2e-5;

// Partials above this would fold back below half the sample rate, or come close to it.
constexpr double kHighestPartial = 0.45 * kAudioSampleRate;

// How much of `sound` a decay takes to die away.
std::size_t AudibleSamples(const Mono& sound, double amplitude, double decay) {
  const double decays = std::log(std::max(std::abs(amplitude) / kInaudible, 1.0));
  return std::min(sound.size(), Samples(decay * decays));
}

double FallPerSample(double decay) { return std::exp(-1 / (decay * kAudioSampleRate)); }

}  // namespace

void Stereo::Resize(std::size_t size) {
  left.resize(size);
  right.resize(size);
}

void Stereo::Scale(double gain) {
  for (float& sample : left) sample *= gain;
  for (float& sample : right) sample *= gain;
}

double FromDecibels(double decibels) { return std::pow(10, decibels / 20); }

double Ease(double progress) {
  const double x = std::clamp(progress, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

void Fade(Mono& sound, double in, double out) {
  for (std::size_t i = 0; i < std::min(Samples(in), sound.size()); ++i) {
    sound[i] *= Ease(Seconds(i) / in);
  }
  for (std::size_t i = 0; i < std::min(Samples(out), sound.size()); ++i) {
    sound[sound.size() - 1 - i] *= Ease(Seconds(i) / out);
  }
}

void BandPass::Tune(double centre, double quality) {
  const double angle = kTau * centre / kAudioSampleRate;
  const double width = std::sin(angle) / (2 * quality);
  gain_ = width / (1 + width);
  feedback1_ = -2 * std::cos(angle) / (1 + width);
  feedback2_ = (1 - width) / (1 + width);
}

double BandPass::operator()(double input) {
  const double output = gain_ * input + state1_;
  state1_ = state2_ - feedback1_ * output;
  state2_ = -gain_ * input - feedback2_ * output;
  return output;
}

void AddPartial(Mono& sound, double frequency, double amplitude, double decay) {
  if (frequency > kHighestPartial) return;
  // A decaying sine follows from its last two samples, which is far cheaper than calling sin.
  const double angle = kTau * frequency / kAudioSampleRate;
  const double fall = FallPerSample(decay);
  const double turn = 2 * fall * std::cos(angle);
  double current = 0;
  double next = amplitude * fall * std::sin(angle);
  for (std::size_t i = 0, end = AudibleSamples(sound, amplitude, decay); i < end; ++i) {
    sound[i] += current;
    current = std::exchange(next, turn * next - fall * fall * current);
  }
}

void AddBurst(Mono& sound, double centre, double amplitude, double decay, Random& random) {
  BandPass band(centre, 1);
  const double fall = FallPerSample(decay);
  for (std::size_t i = 0, end = AudibleSamples(sound, amplitude, decay); i < end; ++i) {
    sound[i] += amplitude * band(Noise(random));
    amplitude *= fall;
  }
}

}  // namespace diraraz::soundgen
