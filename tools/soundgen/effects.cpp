#include "effects.h"

#include <cmath>

#include "score.h"
#include "studio.h"

namespace diraraz::soundgen {
namespace {

// The more often a sound is heard, the softer it is.
constexpr double kSoft = -22;
constexpr double kPlain = -19;
constexpr double kGrand = -16;

constexpr Placement kClose = {.room = 0.04};

// Card sliding over card: a band of noise that swells and glides from one frequency to another.
Mono Slide(double length, double from, double to, Random& random) {
  constexpr double kQuality = 1.3;
  BandPass first(from, kQuality);
  BandPass second(from, kQuality);
  Mono sound(Samples(length));
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double centre = from * std::pow(to / from, Seconds(i) / length);
    first.Tune(centre, kQuality);
    second.Tune(centre, kQuality);
    sound[i] = second(first(Noise(random)));
  }
  Fade(sound, 0.35 * length, 0.65 * length);
  return sound;
}

// A card landing: the snap of its edge, the slap of its face and the thud of the felt.
Mono Slap(double snap, Random& random) {
  Mono sound(Samples(0.15));
  AddBurst(sound, snap, 0.7, 0.009, random);
  AddBurst(sound, 1100, 0.9, 0.022, random);
  AddPartial(sound, 185, 0.22, 0.028);
  Fade(sound, 0.001, 0.05);
  return sound;
}

// A small metal disc, struck.
Mono Clink(double pitch, double, Random& random) {
  Mono sound(Samples(0.7));
  AddPartial(sound, pitch, 0.5, 0.13);
  AddPartial(sound, 1.73 * pitch, 0.2, 0.06);
  AddPartial(sound, 2.33 * pitch, 0.15, 0.04);
  AddBurst(sound, 6000, 0.25, 0.003, random);
  Fade(sound, 0.0008, 0.2);
  return sound;
}

}  // namespace

// A light tap on wood. It speaks at once, since the bonus roulette restarts it every 20 ms.
Stereo Button() {
  Studio studio;
  studio.Play({Woodblock, kClose, "A5"}, 0.02);
  studio.Play({Woodblock, {.level = 0.45, .room = 0.1}, ". E6"}, 0.02);
  return studio.Effect(0.15, kSoft);
}

Stereo Card() {
  Studio studio;
  studio.Add(Slide(0.05, 1800, 3600, studio.Chance()), 0, {.level = 0.5, .room = 0});
  studio.Add(Slap(3400, studio.Chance()), 0.025, kClose);
  return studio.Effect(0.18, kSoft);
}

// A glitter that runs upwards.
Stereo CardEffect() {
  Studio studio;
  studio.Add(Slide(0.35, 2500, 7000, studio.Chance()), 0, {.level = 0.35});
  studio.Play({Bell, {.pan = -0.3, .room = 0.4}, "A5 . E6 . B6"}, 0.04);
  studio.Play({Bell, {.pan = 0.3, .room = 0.4}, ". D6 . A6 . E7"}, 0.04);
  return studio.Effect(0.9, kPlain);
}

// A card drawn a little way out of the hand.
Stereo CardTrade() {
  Studio studio;
  studio.Add(Slide(0.1, 1500, 4200, studio.Chance()), 0, kClose);
  studio.Play({Woodblock, {.level = 0.2, .room = 0.1}, ". D6"}, 0.04);
  return studio.Effect(0.16, kSoft - 2);
}

// A few coins dropping on a heap.
Stereo Coin() {
  Studio studio;
  studio.Play({Clink, {.pan = -0.25}, "A6 . D7 . . A7"}, 0.05);
  studio.Play({Clink, {.level = 0.7, .pan = 0.25}, ". E7 . B6 . . E7"}, 0.05);
  return studio.Effect(0.85, kPlain - 1);
}

// Abacus beads running up to a total.
Stereo Count() {
  Studio studio;
  studio.Play({Woodblock, {.room = 0.1}, "A5 A5 A5 B5 B5 B5 D6 D6 D6 E6 E6 E6"}, 0.05);
  studio.Play({Bell, {.level = 0.6}, "A6"}, 0.05, 0.6);
  return studio.Effect(1.1, kPlain - 1);
}

// The field swept off the table, from left to right.
Stereo FlowCard() {
  Studio studio;
  studio.Add(Slide(0.26, 3600, 1400, studio.Chance()), 0, {.pan = -0.35, .room = 0.1});
  studio.Add(Slide(0.28, 2400, 700, studio.Chance()), 0.07, {.pan = 0.45, .room = 0.1});
  return studio.Effect(0.42, kSoft);
}

// Cards flicked round the table for the one second that a deal takes.
Stereo GiveCard() {
  constexpr int kFlicks = 14;
  constexpr double kSeats[] = {0, -0.5, 0, 0.5};
  Studio studio;
  Random& random = studio.Chance();
  for (int flick = 0; flick < kFlicks; ++flick) {
    const double time = (flick + 0.1 * random.Fraction()) / kFlicks;
    const double pan = kSeats[flick % std::size(kSeats)];
    studio.Add(Slide(0.06, 2200, 4500, random), time, {.pan = pan, .room = 0.04});
    studio.Add(Slap(3600 + 500 * Noise(random), random), time + 0.025,
               {.level = 0.55 + 0.1 * Noise(random), .pan = pan, .room = 0.04});
  }
  return studio.Effect(1.15, kSoft - 1);
}

// A drum beat and a sweep across the koto.
Stereo Logo() {
  Studio studio;
  studio.Play({Taiko, {.level = 0.9}, "A2"}, 0.025);
  studio.Play({Koto, {.level = 0.7, .room = 0.35}, "A3 E4 A4 D5 E5 A5 - - - - - -"}, 0.025);
  return studio.Effect(0.95, kGrand - 1);
}

// The clappers that open a play, then drum, koto and bell together.
Stereo Logo2() {
  constexpr double kHit = 0.26;
  Studio studio;
  studio.Play({Woodblock, {.room = 0.4}, "D7 D7"}, kHit / 2);
  studio.Play({Taiko, {}, "D2+A2"}, 0.025, kHit);
  studio.Play({Koto, {.level = 0.8, .room = 0.4}, "D4 A4 D5 E5 A5 D6 - - - - - -"}, 0.025, kHit);
  studio.Play({Bell, {.level = 0.5, .pan = 0.3, .room = 0.5}, ". . . . . A6"}, 0.025, kHit);
  return studio.Effect(1.5, kGrand);
}

// Two hollow notes, falling like a shrug.
Stereo Pass() {
  Studio studio;
  studio.Play({Woodblock, {.room = 0.1}, "D5 A4"}, 0.11);
  studio.Play({Bass, {.level = 0.35, .room = 0.1}, "D4 A3"}, 0.11);
  return studio.Effect(0.4, kSoft + 1);
}

// A short fanfare for the whole ensemble, heard while the music is ducked.
Stereo Result() {
  const Track tracks[] = {
      {Flute,
       {.level = 0.9, .pan = 0.15, .room = 0.4},
       "A4 B4 D5 E5 F#5 - A5 - | B5 - - A5 B5 - - - | D6 - - - - - - - | - -"},
      {Koto,
       {.level = 0.45, .pan = -0.35, .room = 0.35},
       "D4 E4 F#4 A4 D5 - F#4+A4 - | G4+B4 - - D4 E4+A4 - - - | D4 F#4 A4 D5 E5 F#5 A5 D6 | - -"},
      {Sho,
       {.level = 0.25, .pan = 0.3, .room = 0.5},
       ". . . . . . . . | . . . . . . . . | A3+D4+F#4 - - - - - - - | - -"},
      {Bass,
       {.level = 0.5, .room = 0.03},
       "D2 - - - F#2 - - - | G2 - - - A2 - - - | D2 - - - - - - - | - -"},
      {Taiko, {.level = 0.5}, "D2 . . . . . . . | D2 . . . A2 . A2 A2 | D2"},
      {Bell, {.level = 0.25, .pan = 0.5, .room = 0.6}, ". . . . . . . . | . . . . . . . . | A6"},
  };
  Studio studio;
  for (const Track& track : tracks) studio.Play(track, 0.11);
  return studio.Effect(3.8, kGrand);
}

}  // namespace diraraz::soundgen
