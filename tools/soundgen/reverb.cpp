// A feedback delay network: a few echo paths of unrelated lengths, each feeding all the others.
#include "reverb.h"

#include <array>

namespace diraraz::soundgen {
namespace {

// In samples. Primes keep the echoes from lining up into a pitch.
constexpr std::array kPathLengths = {887, 1061, 1283, 1489, 1753, 2011, 2333, 2687};
constexpr std::array kDiffuserLengths = {113, 271, 419};

// How much of the treble each trip takes away, from 0 to 1.
constexpr double kDamping = 0.35;

class Delay {
 public:
  explicit Delay(int length) : samples_(length) {}

  double Oldest() const { return samples_[position_]; }

  void Push(double sample) {
    samples_[position_] = sample;
    if (++position_ == samples_.size()) position_ = 0;
  }

 private:
  std::vector<double> samples_;
  std::size_t position_ = 0;
};

struct Path {
  Delay delay;
  double gain;
  double heard = 0;
};

// Smears a sharp attack in time without colouring it, so that it does not come back as a flutter.
double Diffuse(Delay& delay, double input) {
  constexpr double kSpread = 0.6;
  const double delayed = delay.Oldest();
  const double fed = input + kSpread * delayed;
  delay.Push(fed);
  return delayed - kSpread * fed;
}

}  // namespace

Stereo Reverberate(const Mono& sound) {
  std::vector<Delay> diffusers(kDiffuserLengths.begin(), kDiffuserLengths.end());
  std::vector<Path> paths;
  for (const int length : kPathLengths) {
    paths.push_back({Delay(length), FromDecibels(-60 * Seconds(length) / kReverbTime)});
  }

  Stereo echoes;
  echoes.Resize(sound.size());
  for (std::size_t i = 0; i < sound.size(); ++i) {
    double input = sound[i];
    for (Delay& diffuser : diffusers) input = Diffuse(diffuser, input);

    double sum = 0;
    for (Path& path : paths) {
      path.heard += (1 - kDamping) * (path.gain * path.delay.Oldest() - path.heard);
      sum += path.heard;
    }
    // Taking twice the mean from each path mixes them all and neither gains nor loses energy.
    const double shared = 2 * sum / paths.size();
    for (std::size_t n = 0; n < paths.size(); ++n) {
      paths[n].delay.Push(input / 2 + paths[n].heard - shared);
      (n % 2 == 0 ? echoes.left : echoes.right)[i] += paths[n].heard / 2;
    }
  }
  return echoes;
}

}  // namespace diraraz::soundgen
