// The ads of our own that the stand-in networks serve, drawn in the game's look.
#pragma once

namespace diraraz {

// Hands their views to the networks.
void InstallHouseAds();

}  // namespace diraraz
