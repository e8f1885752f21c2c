#pragma once

#include <functional>

#include "economy/coins/video_json.h"
#include "platform/scene/owner.h"

namespace diraraz {

class VideoManager {
 public:
  // Claims the coins for a single game that ended at `rank`, or for the video watched at a place.
  // `success` hears of a success only; a player without an id sends nothing.
  static void GetCoin(const Owner& owner, int rank, VideoPlace video,
                      std::function<void(const VideoJson&)> success);
};

}  // namespace diraraz
