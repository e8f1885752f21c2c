/*
 * Fixes the order of a frame's steps and of the teardown. The clocks move first, so routines
 * parked in the last frame see a new frame count.
 */
#include "platform/scene/frame_loop.h"

#include "base/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/main_thread.h"
#include "platform/scene/scenes.h"
#include "platform/scene/workers.h"

namespace diraraz {

bool RunFrame(double seconds) {
  Time::Advance(seconds);
  const bool loaded = Scenes::CarryOutChanges();
  TendWorkers();
  MainThread::RunPosted();
  Components::WakeNew();
  Components::StartNew();
  Components::Update();
  ResumeRoutines();
  ResumeEndOfFrameRoutines();
  WriteEndedFolds();
  return loaded;
}

void EndRun() {
  JoinWorkers();
  StopAllRoutines();
  // Before the state is reset, because a component's destructor looks itself up in the registry
  // kept there.
  Scenes::UnloadAll();
  MainThread::DropPosted();
  ResetAppState();
  MainThread::DropPosted();  // Ending a transfer may have posted its failure.
}

}  // namespace diraraz
