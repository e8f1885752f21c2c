// The two pieces of music, each a seamless loop.
#pragma once

#include "dsp.h"

namespace diraraz::soundgen {

Stereo Briefing();
Stereo Game();

}  // namespace diraraz::soundgen
