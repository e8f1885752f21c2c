// The developers' controls on the game's own screens: the title's entries into their settings and
// maintenance switches, and the aids of the stamp shop, the mission card, the records, the
// notification request and the online home. Each loads its view into the place that its screen
// leaves for it (`DebugPlace`).
#pragma once

namespace diraraz {

// Registers them all. `InstallDebugTools` calls it.
void InstallScreenTools();

// The stamp shop's aid: adds `add` to every counter that unlocks stamps, under key version `ver`,
// or under both versions when it is negative. Only with the switch on.
void AddToStampCounters(int add, int ver = -1);

}  // namespace diraraz
