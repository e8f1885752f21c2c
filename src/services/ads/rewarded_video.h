// The one way for a screen to show a rewarded video.
//
//   RewardedVideo::SetUseAdVideo();  // When the offer appears, so that a video is loaded by then.
//   RewardedVideo::ShowVideoRequest(*this, loading_.Cover(), [this](bool rewarded) { ... });
#pragma once

#include <functional>

#include "platform/ui/node.h"

namespace diraraz::RewardedVideo {

inline constexpr double kLongestWait = 10;  // Seconds of unscaled time.

// Whether some screen of this run offers videos. None is loaded until then.
bool UseAdVideo();
void SetUseAdVideo();

// Waits for a video with `loadingObject` shown, which may be an empty handle, and plays it with the
// music muted. `result` gets true when the reward is earned, which is while the video still covers
// the screen and game time stands still. It gets false when no video came in time, or when
// `loadEndCheck` refused one that had come.
//
// `result` is not called at all for a video closed early, for a wait that a newer request replaced,
// or once `owner` is gone.
void ShowVideoRequest(const Owner& owner, ui::Node loadingObject, std::function<void(bool)> result,
                      std::function<bool()> loadEndCheck = {});

// Also applies a developer's choice of network, and ends it.
bool VideoReadey();

}  // namespace diraraz::RewardedVideo
