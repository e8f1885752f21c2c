#pragma once

namespace diraraz {

// A summary of the player that comes with ranking rewards. Only the server knows what it means.
struct UserData {
  int np = -1;
  int gt = -1;
  int tp = -1;
  int t = -1;
  int c = -1;

  static void Fields(auto& self, auto&& visit) { visit(self.np, self.gt, self.tp, self.t, self.c); }
};

}  // namespace diraraz
