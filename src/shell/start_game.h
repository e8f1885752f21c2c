#pragma once

namespace diraraz {

// Registers the scenes and asks for the first one. The app and the journeys both begin here.
void StartGame();

}  // namespace diraraz
