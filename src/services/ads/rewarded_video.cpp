/*
 * Runs one video request at a time for the whole app. ShowVideoRequest ends the previous wait and
 * starts a routine that asks VideoReadey once a frame; the routine then plays the video through
 * AdVideo or reports false. The current wait and its loading object are shared in State, so that a
 * newer request can clear them away.
 */
#include "services/ads/rewarded_video.h"

#include "platform/scene/clock.h"
#include "services/ads/ad_mute.h"
#include "services/ads/ad_video.h"
#include "services/ads/forced_ad_network.h"

namespace diraraz::RewardedVideo {
namespace {

struct State {
  bool useAdVideo = false;
  RoutineHandle wait;
  ui::Node loadingObject;
};

struct Request {
  Lifetime owner;
  std::function<void(bool)> result;
  std::function<bool()> loadEndCheck;

  void Report(bool rewarded) const {
    if (owner.Alive() && result) result(rewarded);
  }
};

void HideLoadingObject() {
  // The handle is taken out of the state first, so hiding twice does no harm to a later request's
  // object.
  const ui::Node shown = std::exchange(AppState<State>().loadingObject, {});
  if (shown) shown.SetActive(false);
}

void ShowVideo(AdVideo::Action adRewardAction) {
  // Muting must come first: with no video ready, ShowAd calls AdClose at once, and a later AdStart
  // would leave the music muted.
  AdMute::AdStart();
  AdVideo::Instance()->ShowAd(std::move(adRewardAction), AdMute::AdClose);
}

Routine ShowVideoWait(Request request) {
  const double end = Time::Unscaled() + kLongestWait;
  // Asked before the first suspension, so a video that is already there plays without waiting a
  // frame.
  bool ready = VideoReadey();
  while (!ready && Time::Unscaled() < end && request.owner.Alive()) {
    co_await NextFrame();
    ready = VideoReadey();
  }
  // First, since the result may well be another request with the same loading object.
  HideLoadingObject();
  if (!request.owner.Alive()) co_return;

  if (ready && (!request.loadEndCheck || request.loadEndCheck())) {
    ShowVideo([request] { request.Report(true); });
  } else {
    request.Report(false);
  }
}

}  // namespace

bool UseAdVideo() { return AppState<State>().useAdVideo; }
void SetUseAdVideo() { AppState<State>().useAdVideo = true; }

void ShowVideoRequest(const Owner& owner, ui::Node loadingObject, std::function<void(bool)> result,
                      std::function<bool()> loadEndCheck) {
  State& state = AppState<State>();
  state.wait.Stop();
  HideLoadingObject();

  if (loadingObject) loadingObject.SetActive(true);
  // Stored before the routine starts, because the routine may finish at once and has to find the
  // object to hide it.
  state.loadingObject = std::move(loadingObject);
  Request request{owner.GetLifetime(), std::move(result), std::move(loadEndCheck)};
  // The app owns the routine, so it outlives the screen and still hides the loading object when
  // the owner is gone.
  const RoutineHandle wait = StartRoutine(Owner::App(), ShowVideoWait(std::move(request)));
  // A wait that ended at once may have made way for another.
  if (wait.IsRunning()) state.wait = wait;
}

bool VideoReadey() {
  const Weak<AdVideo> adVideo = AdVideo::Instance();
  if (!adVideo) return false;
  if (const ForcedAdNetwork forced = AdNetworkOverride::Get(); forced != ForcedAdNetwork::None) {
    adVideo->AdForceSet(forced == ForcedAdNetwork::AdMob);
  }
  // AdForceSet marks the video as not ready, so an override left standing would undo the loading
  // at every poll.
  AdNetworkOverride::Set(ForcedAdNetwork::None);
  // Asked for its effect on the launcher's view; the answer is not used.
  adVideo->IsAdMob();
  return adVideo->IsReady();
}

}  // namespace diraraz::RewardedVideo
