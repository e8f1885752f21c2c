// Joins the developers' tools to the game, which knows them only by the hooks that this fills in:
// their scene, the table's part and seat hooks, their controls on the game's own screens and the
// status that the maintenance switches change. The app and the tests of a build with the tools call
// it once a run, before the first scene.
#pragma once

namespace diraraz {

void InstallDebugTools();

}  // namespace diraraz
