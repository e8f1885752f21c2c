/*
 * Keeps one app-wide flag for the forced mute and passes each change on to the sound manager.
 */
#include "services/ads/ad_mute.h"

#include "foundation/sound/sound_manager.h"
#include "platform/scene/app_state.h"
#include "platform/scene/timers.h"

namespace diraraz::AdMute {
namespace {

struct State {
  bool forced = false;
  Throttle limit{kForceMuteTimeMax, Clock::Unscaled};
};

void SetForceMuteBGM(bool forced) {
  State& state = AppState<State>();
  state.forced = forced;
  if (forced) {
    state.limit.Request(AdClose);
  } else {
    // A close that comes in time drops the pending one, which could otherwise end the next ad's
    // mute early.
    state.limit.Cancel();
  }
  SoundManager::Mute::ForceMuteBGM(forced);
}

}  // namespace

void AdStart() { SetForceMuteBGM(true); }
void AdClose() { SetForceMuteBGM(false); }
bool ForceMuteBGM() { return AppState<State>().forced; }

}  // namespace diraraz::AdMute
