// The ensemble. An instrument turns a pitch and a held length into one note, with its release, at
// about the same strength as the others. The figures in each are its timbre, not shared quantities.
#pragma once

#include "dsp.h"

namespace diraraz::soundgen {

using Instrument = Mono (*)(double pitch, double length, Random& random);

// A silk string plucked near its bridge, which rings on after its written length.
Mono Koto(double pitch, double length, Random& random);
// A breathy bamboo flute that slides up into a note and lets it waver.
Mono Flute(double pitch, double length, Random& random);
// A soft mouth organ for held chords.
Mono Sho(double pitch, double length, Random& random);
// A round plucked bass, with enough overtones to carry on small speakers.
Mono Bass(double pitch, double length, Random& random);

// The rest are struck, and ignore the length.
Mono Bell(double pitch, double length, Random& random);
Mono Taiko(double pitch, double length, Random& random);
Mono Woodblock(double pitch, double length, Random& random);
Mono Shaker(double pitch, double length, Random& random);

}  // namespace diraraz::soundgen
