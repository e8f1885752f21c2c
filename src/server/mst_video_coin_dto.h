#pragma once

namespace diraraz {

// One row of the table of what a rewarded video pays.
struct MstVideoCoinDto {
  int id = 0;
  int place = 0;  // Where the video is offered.
  int type = 0;   // The kind of reward.
  int volume = 0;
  int percent = 0;

  static void Fields(auto& self, auto&& visit) {
    visit(self.id, self.place, self.type, self.volume, self.percent);
  }
};

}  // namespace diraraz
