// The lettered artwork.
#pragma once

#include "svg.h"

namespace diraraz::art {

// The cut-ins that announce what happens on the table, 360 x 160.
void AddCutIns(Pictures& pictures);

// The plaques that a seat shows once it has finished, 240 x 120, numbered by job.
void AddFinishLogos(Pictures& pictures);

// The logo of the title screen, 400 x 200.
void AddTitleLogo(Pictures& pictures);

// The stamps of the table, 120 x 120, figure and word apart, and the palette's button.
void AddStamps(Pictures& pictures);

}  // namespace diraraz::art
