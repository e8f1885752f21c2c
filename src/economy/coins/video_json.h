#pragma once

#include <vector>

#include "base/record.h"
#include "server/mst_video_coin_dto.h"
#include "session/records/message_pack_object_base.h"

namespace diraraz {

// Where a rewarded video is offered. The coins of a single game need none.
enum class VideoPlace { None, Title };

// The reply to every call that concerns videos and the coins that they pay.
struct VideoJson : MessagePackObjectBase {
  float restTime = 0;  // The seconds until the title's video may be watched again.
  int coin = 0;        // The balance after the call.
  int getCoin = 0;     // What the call has paid.
  std::vector<MstVideoCoinDto> mstVideoCoinDto;

  float GetRestTime(VideoPlace videoPlace) const {
    constexpr float kNever = 1e9f;
    return videoPlace == VideoPlace::Title ? restTime : kNever;
  }

  // The amount of the first such reward that has any chance of being paid, or 0.
  int GetRewardNum(int place, int type) const {
    for (const MstVideoCoinDto& row : mstVideoCoinDto) {
      if (row.place == place && row.type == type && row.percent > 0) return row.volume;
    }
    return 0;
  }

  static void Fields(auto& self, auto&& visit) {
    visit(self.error, self.restTime, self.coin, self.getCoin, SkipNil(self.mstVideoCoinDto));
  }
};

}  // namespace diraraz
