// Where a sound is put together: notes are placed in time and between the speakers, given the air
// of a room, and brought to a set loudness. Chance is seeded, so every build sounds the same.
#pragma once

#include <string_view>

#include "dsp.h"
#include "instruments.h"

namespace diraraz::soundgen {

struct Placement {
  double level = 1;
  double pan = 0;     // From -1 (left) to 1 (right).
  double room = 0.2;  // How much goes to the reverb.
};

// One player's line.
struct Track {
  Instrument instrument;
  Placement placement;
  std::string_view score;
};

class Studio {
 public:
  Random& Chance() { return random_; }

  void Add(const Mono& sound, double time, Placement placement = {});

  // Plays a track from `time` on with steps of `step` seconds, and returns the number of steps.
  int Play(const Track& track, double step, double time = 0);

  // Ends the take as a loop. What rings on past the end is laid over the start, so that the seam is
  // like any other moment. `loudness` is the mean level, in decibels of full scale.
  Stereo Loop(double length, double loudness) const;

  // Ends the take as an effect that fades to nothing. `loudness` is that of its loudest moment.
  Stereo Effect(double length, double loudness) const;

 private:
  Stereo MixDown(double length) const;

  Random random_{1};
  Stereo dry_;
  Mono toReverb_;
};

}  // namespace diraraz::soundgen
