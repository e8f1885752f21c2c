/*
 * Turns score text into notes timed in steps. ParseScore keeps a running step count that places
 * new notes, checks bar lines and finds which notes a hold extends, while Pitch turns each name
 * into hertz.
 */
#include "score.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <absl/strings/str_split.h>
#include <fmt/core.h>

namespace diraraz::soundgen {
namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
  return absl::StrSplit(std::string(text), separator, absl::SkipEmpty());
}

}  // namespace

double Pitch(std::string_view name) {
  constexpr std::string_view kOctave = "C D EF G A B";  // A letter's position is its semitone.
  constexpr int kSemitones = 12;
  constexpr int kA4 = 4 * kSemitones + kOctave.find('A');

  const bool sharp = name.size() == 3 && name[1] == '#';
  if ((name.size() != 2 && !sharp) || kOctave.find(name.front()) == kOctave.npos ||
      name.back() < '0' || name.back() > '9') {
    throw std::invalid_argument(fmt::format("\"{}\" is not a note", name));
  }
  // C4 gives 4 * 12 + 0 = 48, nine semitones below A4 at 57, so about 261.6 Hz.
  const int semitone = (name.back() - '0') * kSemitones + kOctave.find(name.front()) + sharp;
  return 440 * std::exp2(static_cast<double>(semitone - kA4) / kSemitones);
}

Score ParseScore(std::string_view text) {
  Score score;
  for (const std::string& word : Split(text, ' ')) {
    if (word == "|") {
      if (score.steps % kStepsPerBar == 0) continue;
      throw std::invalid_argument(fmt::format("a bar ends at step {} of {}", score.steps, text));
    }
    if (word == "-") {
      // Only notes that end right here grow, so a whole chord is held together and a hold after a
      // rest lengthens nothing.
      for (Note& note : score.notes) note.steps += note.step + note.steps == score.steps;
    } else if (word != ".") {
      for (const std::string& name : Split(word, '+')) {
        score.notes.push_back({.pitch = Pitch(name), .step = score.steps});
      }
    }
    ++score.steps;
  }
  return score;
}

}  // namespace diraraz::soundgen
