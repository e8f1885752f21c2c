// The sound effects. The pitched ones keep to A, D and E, and their neighbours in the scale, which
// both pieces of music share, so that they are in tune with whichever is playing.
#pragma once

#include "dsp.h"

namespace diraraz::soundgen {

Stereo Button();
Stereo Card();
Stereo CardEffect();
Stereo CardTrade();
Stereo Coin();
Stereo Count();
Stereo FlowCard();
Stereo GiveCard();
Stereo Logo();
Stereo Logo2();
Stereo Pass();
Stereo Result();

}  // namespace diraraz::soundgen
