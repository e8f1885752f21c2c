/*
 * Interleaves the two channels as 16-bit samples, left first, and writes them after a header built
 * from the frame count.
 */
#include "wav.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "platform/audio/wav_header.h"

namespace diraraz::soundgen {

void WriteWav(const std::string& path, const Stereo& sound) {
  std::vector<std::int16_t> samples;
  samples.reserve(sound.Size() * kAudioChannels);
  for (std::size_t i = 0; i < sound.Size(); ++i) {
    for (const float sample : {sound.left[i], sound.right[i]}) {
      // The negated test also catches NaN. Throwing before the file is opened leaves an existing
      // one untouched.
      if (!(std::abs(sample) < 1)) throw std::runtime_error(path + " clips");
      samples.push_back(static_cast<std::int16_t>(std::lround(sample * INT16_MAX)));
    }
  }

  const WavHeader header(sound.Size());
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  file.write(reinterpret_cast<const char*>(samples.data()), header.dataBytes);
  // A failed open shows up here too, since the stream keeps its error state.
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace diraraz::soundgen
