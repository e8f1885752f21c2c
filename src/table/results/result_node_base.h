// One player's row in a result. Its view is a `ResultRow`.
#pragma once

#include <string_view>

#include "engine/round_end_player_data.h"
#include "platform/ui/view.h"

namespace diraraz {

class ResultNodeBase {
 public:
  bool IsUser() const;

  const ui::View view;
  const RoundEndPlayerData& data;

 protected:
  // A negative grade shows no badge.
  ResultNodeBase(ui::View row, const RoundEndPlayerData& player, std::string_view rankSprite,
                 int grade);

  void ShowPoint(int point) const;
};

}  // namespace diraraz
