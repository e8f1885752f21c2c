// The four seats of the table. Seat 0, the user's, is at the bottom; 1 is at the right, 2 opposite
// and 3 at the left, so that play runs counter-clockwise.
#pragma once

#include <array>

#include "table/seats/player_controller.h"
#include "table/seats/player_controller_auto.h"

namespace diraraz {

class Seats {
 public:
  // The scene holds a `Seats` and, among its dialogs, a `SeatDialogs`.
  Seats(const ui::View& scene, SeatHost& host);

  PlayerController& User() { return user_; }
  std::array<PlayerControllerAuto*, 3> Opponents() { return {&right_, &opposite_, &left_}; }
  std::array<PlayerControllerBase*, 4> All() { return {&user_, &right_, &opposite_, &left_}; }

  // The counts stay hidden during the deal.
  void ShowCardCounts() const { view_.Set("countsShown", true); }

 private:
  ui::View view_;
  PlayerController user_;
  PlayerControllerAuto right_;
  PlayerControllerAuto opposite_;
  PlayerControllerAuto left_;
};

}  // namespace diraraz
