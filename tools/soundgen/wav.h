#pragma once

#include <string>

#include "dsp.h"

namespace diraraz::soundgen {

// Writes a WAV file in the app's sample format. Throws when the sound clips or cannot be written.
void WriteWav(const std::string& path, const Stereo& sound);

}  // namespace diraraz::soundgen
