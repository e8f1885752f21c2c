// A step is an eighth note. See score.h for the notation.
#include "music.h"

#include <stdexcept>

#include <fmt/core.h>

#include "score.h"
#include "studio.h"

namespace diraraz::soundgen {
namespace {

// Both pieces pass this figure, so changing it moves them together. It lies below the -24 to -16
// that the effects ask for.
constexpr double kLoudness = -26;
// The scores below write eight steps to a bar, which makes 64 steps.
constexpr int kSectionSteps = 8 * kStepsPerBar;

// Eight bars. A shorter track repeats to fill them.
using Section = std::vector<Track>;

// Where the players sit.
constexpr Placement kFlute = {.level = 0.62, .pan = 0.15, .room = 0.45};
// Half the level of the near flute and more room, so that the descant stays behind the koto that
// carries the tune.
constexpr Placement kFarFlute = {.level = 0.3, .pan = 0.35, .room = 0.7};
constexpr Placement kLeadKoto = {.level = 0.85, .pan = -0.1, .room = 0.3};
// Well to the left and at less than half the level of the lead koto, which keeps the two apart
// when they play together.
constexpr Placement kBackKoto = {.level = 0.4, .pan = -0.45, .room = 0.35};
constexpr Placement kSho = {.level = 0.15, .pan = 0.3, .room = 0.6};
constexpr Placement kBass = {.level = 0.34, .room = 0.03};
constexpr Placement kBell = {.level = 0.14, .pan = 0.55, .room = 0.8};
constexpr Placement kTaiko = {.level = 0.3, .pan = -0.05, .room = 0.15};
constexpr Placement kWoodblock = {.level = 0.14, .pan = 0.5, .room = 0.35};
// Sits opposite the woodblock, so the two light rhythms do not cover each other.
constexpr Placement kShaker = {.level = 0.08, .pan = -0.55, .room = 0.15};

// Lays the sections end to end in one studio and closes the result into a loop. Tracks of a
// section all start at the same step, and each is played again from where it ended until the
// section is full. A score of 16 steps thus enters at steps 0, 16, 32 and 48. Play has to return
// at least one step, or the filling would not end.
Stereo Perform(double beatsPerMinute, const std::vector<Section>& sections) {
  // A beat is a quarter note, hence the half: at 120 beats a minute a step lasts 0.25 s.
  const double step = 60 / beatsPerMinute / 2;
  Studio studio;
  int start = 0;
  for (const Section& section : sections) {
    for (const Track& track : section) {
      int filled = 0;
      while (filled < kSectionSteps) filled += studio.Play(track, step, (start + filled) * step);
      // A score has to divide the section evenly. One of 24 steps would reach 72 instead of 64 and
      // run into the next section, so the piece is given up, with the score in the message to show
      // which one to mend.
      if (filled != kSectionSteps) {
        throw std::invalid_argument(fmt::format("{} overruns its section", track.score));
      }
    }
    // Time is counted in whole steps and turned into seconds only where it is used, so no rounding
    // error builds up from section to section.
    start += kSectionSteps;
  }
  // The length covers the written steps alone and leaves no extra room for the releases of the
  // last notes, as a gap there would break the beat when the piece comes round.
  return studio.Loop(start * step, kLoudness);
}

}  // namespace

// An unhurried flute song on the five notes D E F# A B, over a rippling koto.
Stereo Briefing() {
  // G  A  F#m  Bm  Em  F#m  G  Asus
  const Section verse = {
      {Flute, kFlute,
       "B4  - D5  E5 F#5 - -  -  | E5 - F#5 A5 E5 - -   .  | "
       "F#5 - E5  -  A4  - B4 D5 | B4 - -   -  -  - .   .  | "
       "B4  - D5  E5 F#5 - E5 D5 | E5 - F#5 -  A5 - -   B5 | "
       "A5  - F#5 -  E5  - D5 B4 | E5 - -   -  -  . F#5 A5"},
      {Koto, kBackKoto,
       "G3  D4  A4  B4 - A4  D4 B3  | A3  E4  A4  B4 -  A4  E4 B3  | "
       "F#3 C#4 F#4 A4 - F#4 E4 C#4 | B3  F#4 A4  B4 D5 F#5 E5 D5  | "
       "E3  B3  E4  G4 - F#4 E4 B3  | F#3 C#4 F#4 A4 -  F#4 E4 C#4 | "
       "G3  D4  A4  B4 - A4  D4 B3  | A3  E4  A4  B4 D5 B4  A4 E4"},
      {Sho, kSho,
       "B3+D4+F#4 - - - - - - - | A3+C#4+E4 - - - - - - - | "
       "A3+C#4+E4 - - - - - - - | B3+D4+F#4 - - - - - - - | "
       "B3+D4+G4  - - - - - - - | A3+C#4+E4 - - - - - - - | "
       "B3+D4+F#4 - - - - - - - | A3+D4+E4  - - - - - - -"},
      {Bass, kBass,
       "G2  - - - - - D2 - | A2  - - - -   - E2 - | "
       "F#2 - - - - - A2 - | B2  - - - F#2 - -  - | "
       "E2  - - - - - B2 - | F#2 - - - -   - A2 - | "
       "G2  - - - - - B2 - | A2  - - - E2  - A2 -"},
      {Bell, kBell, "D6 . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . A6 . B6 ."},
      {Woodblock, kWoodblock, ". . . . . . A5 . | . . . . . . A5 D6"},
  };
  // Bm  G  A  D  Em  F#m  Asus  D
  const Section refrain = {
      {Flute, kFlute,
       "B5  - -  A5  F#5 - A5 -  | B5  - D6  B5 A5 - F#5 -  | "
       "E5  - -  F#5 A5  - B5 A5 | F#5 - -   -  -  . D5  E5 | "
       "F#5 - E5 D5  B4  - D5 -  | E5  - F#5 -  A5 - F#5 E5 | "
       "D5  - B4 -   A4  - B4 E5 | D5  - -   -  -  - .   ."},
      {Koto, kBackKoto,
       "B3 F#4 B4 D5  - B4  F#4 D4 | G3  D4  G4  B4 -   A4  G4 D4  | "
       "A3 E4  A4 C#5 - B4  A4  E4 | D4  F#4 A4  B4 D5  B4  A4 F#4 | "
       "E3 B3  E4 G4  - F#4 E4  B3 | F#3 C#4 F#4 A4 -   F#4 E4 C#4 | "
       "A3 D4  E4 A4  - E4  D4  A3 | D3  A3  D4  E4 F#4 A4  D5 A4"},
      {Sho, kSho,
       "B3+D4+F#4 - - - - - - - | B3+D4+G4  - - - - - - - | "
       "A3+C#4+E4 - - - - - - - | A3+D4+F#4 - - - - - - - | "
       "B3+D4+G4  - - - - - - - | A3+C#4+E4 - - - - - - - | "
       "A3+D4+E4  - - - - - - - | A3+D4+F#4 - - - - - - -"},
      {Bass, kBass,
       "B2 - - B2 F#2 - -  - | G2  - - G2  D2  - -   - | "
       "A2 - - A2 E2  - -  - | D2  - - D2  A2  - F#2 - | "
       "E2 - - E2 B2  - -  - | F#2 - - F#2 C#3 - -   - | "
       "A2 - - -  E2  - A2 - | D2  - - -   -   - F#2 -"},
      {Bell, kBell, "F#6 . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . A6 . D7 ."},
      {Taiko, kTaiko, "D2 . . . . . . . | . . . . . . . ."},
      {Woodblock, kWoodblock, ". . . . . . A5 . | . . . . . . A5 D6"},
      {Shaker, kShaker, ". . A8 . . . A8 A8"},
  };
  // Two sections of 64 steps at 60 / 84 / 2 = 0.357 s each give a loop of about 45.7 s.
  return Perform(84, {verse, refrain});
}

// A festival tune on the five notes A C D E G. The koto states it, the flute answers, the two join,
// and a quiet passage leaves the player room to think before it comes round again.
Stereo Game() {
  // Two bars, played four times in a section. The strokes fall on steps 1, 4 and 7, a grouping of
  // 3 + 3 + 2 that the chords and the bass of the theme share, so a shift in one is heard against
  // the others.
  const Track drum = {Taiko, kTaiko, "A2 . . A2 . . E2 . | A2 . . A2 . . E2 E2"};
  // Answers the drum on steps 3 and 7, the second and fourth beats of the bar.
  const Track clapper = {Woodblock, kWoodblock, ". . E6 . . . E6 . | . . E6 . . A5 E6 ."};
  // Half a bar, so it is played sixteen times in a section.
  const Track shaker = {Shaker, kShaker, "A8 A8 . A8"};

  // Am  Am  F  G  Am  F  Em  Am
  const Track theme = {Koto, kLeadKoto,
                       "A4 .  A4 C5 D5 -  E5 -  | G5 E5 D5 E5 A4 - -  .  | "
                       "C5 .  C5 D5 E5 -  A5 -  | G5 E5 D5 C5 D5 - -  .  | "
                       "A4 .  A4 C5 D5 -  E5 G5 | A5 -  G5 E5 A5 - C6 A5 | "
                       "G5 E5 D5 E5 G5 E5 D5 G4 | A4 -  -  -  .  . E4 G4"};
  // Follows the chords named above the theme, bar by bar. The bass, the pad and the descant are
  // written to the same plan, so a chord has to be changed in all of them.
  const Track themeChords = {Koto, kBackKoto,
                             "A3 . E4 A3 . E4 C4 . | A3 .  E4 A3 .  E4 C4 E4 | "
                             "F3 . C4 F3 . C4 A3 . | G3 .  D4 G3 .  D4 B3 D4 | "
                             "A3 . E4 A3 . E4 C4 . | F3 .  C4 F3 .  C4 A3 C4 | "
                             "E3 . B3 E3 . B3 G3 . | A3 C4 D4 E4 A4 .  .  ."};
  const Track themeBass = {Bass, kBass,
                           "A2 - . A2 E2 - G2 - | A2 - . A2 E2 - G2 - | "
                           "F2 - . F2 C3 - F2 - | G2 - . G2 D2 - G2 - | "
                           "A2 - . A2 E2 - G2 - | F2 - . F2 C3 - F2 - | "
                           "E2 - . E2 B2 - G2 - | A2 - - .  A2 - G2 -"};
  // The first two bars share one chord, so the second is all dashes and the organ holds on without
  // a new attack.
  const Track themePad = {Sho, kSho,
                          "A3+C4+E4 - - - - - - - | -        - - - - - - - | "
                          "A3+C4+F4 - - - - - - - | B3+D4+G4 - - - - - - - | "
                          "A3+C4+E4 - - - - - - - | A3+C4+F4 - - - - - - - | "
                          "B3+E4+G4 - - - - - - - | A3+C4+E4 - - - - - - -"};
  // Joins only when the theme returns. Its long notes lie above the koto and leave the quick
  // movement to it.
  const Track descant = {Flute, kFarFlute,
                         "E5 - - - A5 - -  - | C6 - - - -  - A5 G5 | "
                         "A5 - - - C6 - -  - | B5 - - - G5 - -  .  | "
                         "E5 - - - A5 - -  - | C6 - - - -  - -  -  | "
                         "B5 - - - -  - G5 - | A5 - - - -  - .  ."};

  // F  G  Em  Am  Dm  Am  F  Esus
  const Track answer = {Flute, kFlute,
                        "E5 - -  -  D5 - E5 G5 | A5 - - G5 D5 - -  .  | "
                        "E5 - G5 -  B5 - A5 G5 | A5 - - -  E5 - -  .  | "
                        "F5 - -  E5 D5 - F5 A5 | E5 - - C5 A4 - C5 E5 | "
                        "F5 - A5 -  B5 - A5 F5 | E5 - - -  -  - .  ."};
  // Accompanies both the answer and the quiet passage, so a change here has to suit two melodies.
  // It sounds on all eight steps of a bar, where the chords of the theme leave gaps. The last bar
  // has A in place of G, which keeps the harmony open until the theme returns on A minor.
  const Track answerChords = {Koto, kBackKoto,
                              "F3 C4 F4 A4 C5 A4 F4 C4 | G3 D4 G4 A4 B4 A4 G4 D4 | "
                              "E3 B3 E4 G4 B4 G4 E4 B3 | A3 E4 A4 B4 C5 B4 A4 E4 | "
                              "D3 A3 D4 F4 A4 F4 D4 A3 | A3 C4 E4 A4 C5 A4 E4 C4 | "
                              "F3 C4 F4 A4 B4 A4 F4 C4 | E3 B3 E4 A4 B4 A4 F4 E4"};
  const Track answerBass = {Bass, kBass,
                            "F2 - - F2 C3 - F2 - | G2 - - G2 D2 - G2 - | "
                            "E2 - - E2 B2 - G2 - | A2 - - A2 E2 - A2 - | "
                            "D2 - - D2 A2 - D2 - | A2 - - A2 E2 - A2 - | "
                            "F2 - - F2 C3 - F2 - | E2 - - -  B2 - E2 -"};
  // The chords are turned so that their notes stay between A3 and G4 and move by small steps. D
  // minor, for one, has A at the bottom here, while the bass supplies the D.
  const Track answerPad = {Sho, kSho,
                           "A3+C4+F4 - - - - - - - | B3+D4+G4 - - - - - - - | "
                           "B3+E4+G4 - - - - - - - | A3+C4+E4 - - - - - - - | "
                           "A3+D4+F4 - - - - - - - | A3+C4+E4 - - - - - - - | "
                           "A3+C4+F4 - - - - - - - | A3+B3+E4 - - - - - - -"};
  // Takes the place of the flute over the same chords, with fewer and longer notes.
  const Track musing = {Koto, kLeadKoto,
                        "A5 - -  - E5 - C5 -  | D5 - - - -  - G5 -  | "
                        "E5 - -  - B4 - D5 -  | E5 - - - -  - .  .  | "
                        "A5 - -  - F5 - E5 D5 | E5 - - - C5 - B4 A4 | "
                        "A4 - B4 - C5 - F5 -  | E5 - - - B4 - .  ."};
  const Track chime = {Bell, kBell, "E6 . . . . . . . | . . . . . . A6 ."};

  // The sections play in this order, and the last leads back into the first. Drum and shaker drop
  // out in the last one, which is what makes it quiet. Four sections of 64 steps at 60 / 116 / 2 =
  // 0.259 s each give a loop of about 66 s.
  return Perform(116, {
                          {theme, themeChords, themeBass, themePad, drum, shaker},
                          {answer, answerChords, answerBass, answerPad, drum, clapper, shaker},
                          {theme, descant, themeChords, themeBass, themePad, drum, clapper, shaker},
                          {musing, answerChords, answerBass, answerPad, chime, clapper},
                      });
}

}  // namespace diraraz::soundgen
