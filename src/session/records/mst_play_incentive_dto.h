#pragma once

namespace diraraz {

// The coins that are paid for having played `num` games in a kind of room.
struct MstPlayIncentiveDto {
  int num = 0;
  int type = 0;
  int volume = 0;

  static void Fields(auto& self, auto&& visit) { visit(self.num, self.type, self.volume); }
};

}  // namespace diraraz
