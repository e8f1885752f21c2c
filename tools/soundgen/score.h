// Music as text. A score is a row of equal steps, parted by spaces:
//
//   F#5      a note (A4 is 440 Hz)        -   holds the note before
//   D4+A4    several notes at once        .   a rest
//   |        a bar line, which must come after a whole bar
#pragma once

#include <string_view>
#include <vector>

namespace diraraz::soundgen {

inline constexpr int kStepsPerBar = 8;

struct Note {
  double pitch;
  int step;
  int steps = 1;
};

struct Score {
  std::vector<Note> notes;
  int steps = 0;
};

// Both throw on a misspelling.
double Pitch(std::string_view name);
Score ParseScore(std::string_view text);

}  // namespace diraraz::soundgen
