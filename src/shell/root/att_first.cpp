/*
 * Runs the consent step with the load of the main scene as its callback, and does that load itself
 * if the step throws.
 */
#include "shell/root/att_first.h"

#include <exception>

#include "base/log.h"
#include "foundation/scenes/scene_change.h"

namespace diraraz {

void ATTFirst::Awake() {
  const auto handOver = [] { SceneChange::LoadAtOnce(SceneName::Main); };
  try {
    attManager_.Check(handOver);
  } catch (const std::exception& error) {
    LogError("ATTFirst error: {0}", error.what());
    handOver();
  }
}

}  // namespace diraraz
