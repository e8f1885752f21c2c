/*
 * Builds each note by one of two routes and tapers it with Fade at the very end, once all layers
 * are summed. Plucked and struck bodies add up decaying partials, while Flute and Sho compute a
 * lasting wave sample by sample through Harmonics. Where the written length counts, the buffer is
 * longer by a release, so the note can die away after it. Several instruments draw from the shared
 * generator, so adding or reordering draws also changes the notes made after them.
 */
#include "instruments.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace diraraz::soundgen {
namespace {

// One way in which a body vibrates, at `ratio` times its pitch.
struct Mode {
  double ratio;
  double amplitude;
  double decay;
};

Mono Strike(double pitch, double length, std::initializer_list<Mode> modes) {
  Mono note(Samples(length));
  for (const Mode& mode : modes) AddPartial(note, pitch * mode.ratio, mode.amplitude, mode.decay);
  return note;
}

// A steady wave with harmonics of the given amplitudes, at `phase` radians.
double Harmonics(double phase, std::initializer_list<double> amplitudes) {
  // Uses sin((n+1)x) = 2 cos(x) sin(nx) - sin((n-1)x), so a sample costs one sine and one cosine
  // however many harmonics it has. At a phase of pi/2 the harmonics come out as 1, 0, -1.
  const double twiceCosine = 2 * std::cos(phase);
  double below = 0;
  double harmonic = std::sin(phase);
  double sum = 0;
  for (const double amplitude : amplitudes) {
    sum += amplitude * harmonic;
    below = std::exchange(harmonic, twiceCosine * harmonic - below);
  }
  return sum;
}

}  // namespace

Mono Koto(double pitch, double length, Random& random) {
  constexpr int kPartials = 18;
  constexpr double kRingOn = 0.7;
  constexpr double kStiffness = 6e-5;  // Stretches the upper partials a little sharp.
  // A partial is weak where n times this point is close to a whole number. At 0.13 that is the
  // eighth, since 8 * 0.13 = 1.04.
  const double pluckPoint = 0.13 + 0.015 * Noise(random);
  // Low strings ring longer: 0.55 at 440 Hz becomes 1.1 at 110 Hz.
  const double sustain = 0.55 * std::sqrt(440 / pitch);

  Mono note(Samples(length + kRingOn));
  for (int n = 1; n <= kPartials; ++n) {
    const double frequency = pitch * n * std::sqrt(1 + kStiffness * n * n);
    const double amplitude = std::sin(std::numbers::pi * n * pluckPoint) / std::pow(n, 1.25);
    const double decay = sustain / (0.7 + 0.3 * n + std::pow(frequency / 2500, 2));
    // The string swings in two planes: one dies fast, the other lingers slightly out of tune.
    AddPartial(note, frequency, 0.8 * amplitude, 0.4 * decay);
    AddPartial(note, frequency * 1.0008, 0.5 * amplitude, 1.4 * decay);
  }
  AddBurst(note, 2800, 0.25, 0.004, random);
  AddPartial(note, 190, 0.08, 0.025);  // The knock of the wooden body.
  Fade(note, 0.0015, kRingOn);
  return note;
}

Mono Flute(double pitch, double length, Random& random) {
  constexpr double kRelease = 0.09;
  const double vibratoRate = 5.1 + 0.3 * Noise(random);
  BandPass whistle(2 * pitch, 9);
  BandPass air(2400, 1.2);

  Mono note(Samples(length + kRelease));
  double phase = 0;
  for (std::size_t i = 0; i < note.size(); ++i) {
    const double time = Seconds(i);
    const double vibrato = std::sin(kTau * vibratoRate * time) * Ease((time - 0.2) / 0.5);
    const double onset = 1 - Ease(time / 0.08);
    // The phase is summed because the frequency keeps changing; multiplying time by the current
    // frequency would make the wave jump. The note starts 1.8% flat and reaches its pitch after
    // 0.08 s, and the vibrato sets in between 0.2 s and 0.7 s.
    phase += kTau * pitch * (1 + 0.006 * vibrato - 0.018 * onset) / kAudioSampleRate;
    const double tone = Harmonics(phase, {1, 0.24, 0.15, 0.04, 0.02}) * (1 + 0.08 * vibrato);
    const double breath = 0.25 * whistle(Noise(random)) + 0.04 * air(Noise(random));
    const double swell = 0.8 + 0.2 * std::sin(std::numbers::pi * i / note.size());
    note[i] = 0.4 * swell * (tone + breath * (1 + 2 * onset));
  }
  // The fade begins inside the held part: a note of 1 s lasts 1.09 s and starts to sink at 0.8 s.
  Fade(note, 0.045, kRelease + 0.2 * length);
  return note;
}

Mono Sho(double pitch, double length, Random& random) {
  constexpr double kRelease = 0.5;
  const double step = kTau * pitch / kAudioSampleRate;
  const double detune = 1.002 + 0.0006 * Noise(random);

  Mono note(Samples(length + kRelease));
  for (std::size_t i = 0; i < note.size(); ++i) {
    // The second, slightly sharp wave beats slowly against the first, about once a second at 440
    // Hz.
    note[i] = 0.25 * Harmonics(step * i, {1, 0.4, 0.16, 0.1, 0.03}) +
              0.1 * Harmonics(step * i * detune, {1, 0.3, 0.2});
  }
  Fade(note, 0.4, 1.5 * kRelease);
  return note;
}

Mono Bass(double pitch, double length, Random&) {
  constexpr double kRelease = 0.08;
  Mono note =
      Strike(pitch, length + kRelease,
             {{1, 0.6, 1.1}, {2, 0.36, 0.6}, {3, 0.16, 0.3}, {4, 0.07, 0.16}, {5, 0.03, 0.1}});
  Fade(note, 0.008, 1.5 * kRelease);
  return note;
}

Mono Bell(double pitch, double, Random&) {
  Mono note =
      Strike(pitch, 2, {{1, 0.4, 0.45}, {1.003, 0.15, 0.6}, {2.76, 0.13, 0.16}, {5.4, 0.04, 0.06}});
  Fade(note, 0.001, 0.8);
  return note;
}

Mono Taiko(double pitch, double, Random& random) {
  Mono note = Strike(pitch, 0.9, {{1.59, 0.25, 0.09}, {2.14, 0.2, 0.07}, {2.92, 0.14, 0.045}});
  // The skin is tightest as it is hit, so its main tone drops into place.
  double phase = 0;
  // Strike can only give fixed pitches, so it supplies the upper modes and this loop adds the
  // gliding one. A2, at 110 Hz, starts at 165 Hz and settles within about a tenth of a second.
  for (std::size_t i = 0; i < note.size(); ++i) {
    const double time = Seconds(i);
    phase += kTau * pitch * (1 + 0.5 * std::exp(-time / 0.025)) / kAudioSampleRate;
    note[i] += 0.6 * std::sin(phase) * std::exp(-time / 0.15);
  }
  AddBurst(note, 700, 0.7, 0.015, random);
  Fade(note, 0.0015, 0.3);
  return note;
}

Mono Woodblock(double pitch, double, Random& random) {
  Mono note = Strike(pitch, 0.2, {{1, 0.7, 0.024}, {2.45, 0.22, 0.011}, {4.1, 0.08, 0.005}});
  AddBurst(note, 2500, 0.25, 0.002, random);
  Fade(note, 0.0008, 0.05);
  return note;
}

// The pitch is only the centre of a band of noise, so it sets the brightness and no note is heard.
Mono Shaker(double pitch, double, Random& random) {
  Mono note(Samples(0.15));
  AddBurst(note, pitch, 1.2, 0.025, random);
  Fade(note, 0.012, 0.05);
  return note;
}

}  // namespace diraraz::soundgen
