// The online home's videos for coins: a few a day, each paying by the tier that the videos watched
// so far have reached. The server decides what is paid; the dialog shows what it expects and then
// what came.
#pragma once

#include <functional>
#include <optional>

#include "economy/coins/video_json.h"
#include "foundation/dialogs/dialog_open_close.h"
#include "services/ads/ad_loading_effect.h"
#include "session/records/online_json.h"

namespace diraraz {

class OnlineVideoDialog : public Owner {
 public:
  struct Views {
    ui::View offer;   // A `VideoOfferDialog` whose coins are named "getCoinText".
    ui::View reward;  // A `VideoCoinsDialog` whose coins are named "rewardGetCoinText".
    ui::View error;   // A `VideoErrorDialog`.
  };

  // `onlineVideoLayoutUpdate` shows the home's badge anew after a reward.
  OnlineVideoDialog(Views views, std::function<void()> onlineVideoLayoutUpdate);

  // The tier of the next video: the first by `max_count` that the count has not reached.
  static std::optional<OnlineJson::MstOnlineVideoDto> CurrentTier(const OnlineJson& json);

  // Gets nothing without a player id; otherwise the reply, or nothing after a failure.
  static void GetOnlineVideoCoin(std::function<void(const std::optional<VideoJson>&)> success);

  // Opens only while a video may be watched today.
  void Open();
  void Watch();

 private:
  static void Reward(Weak<OnlineVideoDialog> self, const std::optional<VideoJson>& j);

  DialogOpenClose dialog_;
  DialogOpenClose rewardDialog_;
  DialogOpenClose movieErrorDialog_;
  ui::Label getCoinText_;
  ui::Label dayCountText_;
  ui::Label rewardGetCoinText_;
  AdLoadingEffect loadingObject_;
  std::function<void()> onlineVideoLayoutUpdate_;
};

}  // namespace diraraz
