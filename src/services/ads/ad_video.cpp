#include "services/ads/ad_video.h"

#include "platform/scene/timers.h"
#include "services/ads/rewarded_video.h"
#include "services/ads/views/ad_mob_views.h"
#include "session/stamps/stamp_record.h"

namespace diraraz {
namespace {

constexpr double kSecondsBeforeFirstLoad = 3;

}  // namespace

void AdVideo::LoadAd() {
  if (!init_) return;
  load_ = true;
  adReady_ = false;
  adLancher_.LoadAd();
}

void AdVideo::ShowAd(Action adRewardAction, Action adCloseAction) {
  if (!adReady_) {
    if (adCloseAction) adCloseAction();
    return;
  }
  // What an earlier video left behind must not count for this one.
  reward_ = {.action = std::move(adRewardAction)};
  close_ = {.action = std::move(adCloseAction)};
  adLancher_.ShowAd();
}

bool AdVideo::IsAdMob() {
  return dynamic_cast<AdMobRewardBasedVideoView*>(adLancher_.CurrenrtAdView()) != nullptr;
}

// A video that the other network holds does not make this one ready.
void AdVideo::AdForceSet(bool isAdmob) {
  load_ = true;
  adReady_ = false;
  adLancher_.CurrenrtAdViewChange(isAdmob);
}

void AdVideo::OnAdClosed() {
  load_ = adReady_ = false;
  close_.arrived = true;
}

void AdVideo::Start() {
  After(*this, kSecondsBeforeFirstLoad, [this] { init_ = true; });
}

void AdVideo::Update() {
  if (reward_.RunIfArrived()) {
    StampRecord::UpdateAllVerKey(StampRecordType::MovieWatchCount, 1);
  }
  close_.RunIfArrived();
  if (RewardedVideo::UseAdVideo() && !load_) LoadAd();
}

// The action may store its successor, so it is taken out before it runs.
bool AdVideo::Awaited::RunIfArrived() {
  if (!arrived || !action) return false;
  arrived = false;
  Guarded(std::exchange(action, {}));
  return true;
}

}  // namespace diraraz
