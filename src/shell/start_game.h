#pragma once

namespace diraraz {

// Registers what the shell puts into the screens below it: the card table's lessons, the help and
// defect report of its menu, the rating prompt of its final result, and the views of the house ads.
// It may run again.
void InstallShell();

// Installs the shell, registers the scenes and asks for the first one. The app and the journeys
// both begin here.
void StartGame();

}  // namespace diraraz
