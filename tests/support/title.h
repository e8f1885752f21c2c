// The way to the title for journeys that are about something else.
//
//   Driver app;
//   ReachQuietTitle(app);
//   app.Tap("シングル");
#pragma once

#include "support/driver.h"

namespace diraraz {

// Waits for the title, and dismisses its pop-ups as a player would until no more come. It serves
// after a restart and after a return from another scene too. Once the welcome has been seen, the
// beginner mission card no longer opens by itself at a later visit.
void ReachQuietTitle(Driver& app);

// Fades into a fresh title, and leaves its pop-ups alone.
void RevisitTitle(Driver& app);

// Taps the score attack's tile once it opens, when the server has told of a running event.
void TapScoreAttackTile(Driver& app);

}  // namespace diraraz
