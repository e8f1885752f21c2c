#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/coins/coin_json.h"
#include "session/records/mst_grade_dto.h"

namespace diraraz {

// What a finished online game has brought the player.
struct OnlineResult {
  int coin = 0;
  int getCoin = 0;
  std::vector<MstGradeDto> mstGrade;  // With `id` and `need` only.
  int gradePoint = 0;                 // After the game.
  int getGradePoint = 0;              // What the game has changed.
  int rank = 0;
  int tensu = 0;
  std::string roomName;
  std::optional<CoinJson> coinJson;  // The login bonus.
  int fCoin = 0;                     // The coins for a first game.
  // The grade-up campaign: the days needed and played, its percentage, and the points it added.
  int dayNeed = 0;
  int dayCountBefore = 0;
  int dayCountAfter = 0;
  int bonus = 0;
  int addGetGradePoint = 0;

  // Reads the fields in the order above, joined by '$'. Those that the text does not reach keep
  // their defaults. Nothing when a number is not one, so that no wrong balance is shown.
  static std::optional<OnlineResult> ConvertJson(std::string_view s);
};

}  // namespace diraraz
