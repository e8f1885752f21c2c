// The order of things within a frame, and at the end of a run. Needs no window.
#pragma once

namespace diraraz {

inline constexpr double kFrameSeconds = 1.0 / 60;

// Moves the clocks on by `seconds`, then runs: recorded scene loads and destruction, posted
// actions, the wake-up and start of new components, updates, routines, end-of-frame routines.
// True when it loaded a scene.
bool RunFrame(double seconds = kFrameSeconds);

// Destroys the scenes, the routines and all `AppState`, and joins the workers.
void EndRun();

}  // namespace diraraz
