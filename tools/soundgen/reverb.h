#pragma once

#include "dsp.h"

namespace diraraz::soundgen {

// How long the room takes to fall by 60 decibels.
inline constexpr double kReverbTime = 1.7;

// The echoes alone that a wooden hall gives back for `sound`, for as long as `sound` lasts.
Stereo Reverberate(const Mono& sound);

}  // namespace diraraz::soundgen
