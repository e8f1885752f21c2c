// Coins for rewarded videos at the title, once per cool-down that the server sets; and the claim of
// a single game's coins, which needs no video.
//
// The icon counts down to the next video, and sways now and then while one may be watched. A tap
// offers it; a video watched to its end claims the coins, which `VideoShowDialog` shows.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "economy/coins/video_json.h"
#include "economy/coins/video_show_dialog.h"
#include "foundation/dialogs/dialog_open_close.h"
#include "platform/scene/component.h"
#include "platform/ui/animator.h"
#include "services/ads/ad_loading_effect.h"

namespace diraraz {

// "01:02:05": hours, minutes and seconds, each of them below 60.
std::string VideoCountdown(double rest);

class VideoManager : public Component {
 public:
  struct Views {
    ui::View icon;   // A `VideoIcon`.
    ui::View offer;  // A `VideoOfferDialog` whose coins are named "videoOfferCoins".
    ui::View error;  // A `VideoErrorDialog`.
  };

  // The coins dialog is made before, and found through its `Instance`.
  explicit VideoManager(Views views);

  // `success` hears of a success only; a player without an id sends nothing.
  static void GetMstVideo(const Owner& owner, std::function<void(const VideoJson&)> success);
  // Claims the coins for a single game that ended at `rank`, or for the video watched at a place.
  static void GetCoin(const Owner& owner, int rank, VideoPlace video,
                      std::function<void(const VideoJson&)> success);

  // The last reply with the master rows; none until the master rows have come this visit.
  static const std::optional<VideoJson>& Json();

  void OpenVideoIcon(VideoPlace videoPlace);
  void VideoFlagOn();
  void VideoShow();
  void OpenGetVideoDialog(const VideoJson& j, const std::function<void()>& success);

  // The cool-down ends so many seconds from now.
  void Init(float timeRewardRestTime);
  // The whole seconds left, toward zero.
  int GetRestTime() const;

 private:
  void Start() override;
  void Update() override;

  void SetAvailable(bool available);
  static void Claim(Weak<VideoManager> self, int rank);

  ui::View icon_;
  ui::Animator iconAnimator_;
  ui::Label videoTimeTexts_;
  ui::Label videoCoinNum_;
  ui::Node apealParent_;
  ui::Node movieTimeParent_;
  ui::Label offerCoins_;
  DialogOpenClose dialog_;
  DialogOpenClose errorDialog_;
  AdLoadingEffect loadingObject_;
  Weak<VideoShowDialog> videoShowResultDialog_;
  VideoPlace videoPlace_ = VideoPlace::Title;
  double endTime_ = 0;
  double nextBeckon_ = 0;  // On the unscaled clock; at once when the coins come to wait.
};

}  // namespace diraraz
