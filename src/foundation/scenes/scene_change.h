// The ways from one scene to another. None checks whether a change is running: a new request takes
// its place, and only the last target loads. Each is safe to call from anywhere, since the scenes
// are swapped at the start of a frame.
#pragma once

#include "foundation/scenes/scene_name.h"

namespace diraraz::SceneChange {

// Covers the screen, loads the scene and uncovers it.
void FadeInOut(SceneName scene);

// Starts with the screen covered.
void FadeIn(SceneName scene);

// No fade at all.
void LoadAtOnce(SceneName scene);

// Whether a fade is running.
bool IsActive();

bool IsCurrent(SceneName scene);

}  // namespace diraraz::SceneChange
