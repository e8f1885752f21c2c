// The profile of a ranked player, opened from a row of the online ranking: the name, the grade with
// the points made within it, the room of an earlier period, and the player's figure in each kind of
// ranking.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/save/room_type.h"
#include "records/online/online_ranking_json.h"
#include "records/online/user_online_json.h"
#include "session/lobby_state.h"

namespace diraraz {

// One kind of ranking and the player's figure in it.
class OnlineUserProfileNode {
 public:
  explicit OnlineUserProfileNode(const ui::View& view)
      : view_(view), name_(view.Label("name")), value_(view.Label("value")) {}

  // `value` is rich text, with its unit.
  void SetInfo(std::string_view contentName, std::string_view value) const;
  const ui::View& View() const { return view_; }

 private:
  ui::View view_;
  ui::Label name_;
  ui::Label value_;
};

class OnlineUserProfileDialog : public Owner {
 public:
  struct Row {
    std::string name;
    std::string value;
    bool operator==(const Row&) const = default;
  };

  // What the dialog shows of a player.
  struct Info {
    std::string name;
    std::string gradeSprite;
    float meterFill = 0;  // 0 to 1.
    std::string gradePoint;
    std::optional<std::string> roomName;  // Only for the rooms of earlier periods.
    std::vector<Row> rows;                // One for each kind of ranking, in its order.
  };

  explicit OnlineUserProfileDialog(ui::View view);

  // Fills the dialog from the server's statistics of the player in `row`, and opens it. The
  // player's own row (`isUser`) takes the name that the player goes by here, and keeps it. The kind
  // of ranking that the row came from changes nothing.
  void SetInfo(const UserOnlineJson& userOnlineJson,
               const std::shared_ptr<OnlineRankingJson::RankingDto>& row, bool isUser,
               int rankingType, RoomType roomType);

  // `name` as the ranking lists it; the grades' needs and the room names come from `lobby`.
  static Info MakeInfo(const TblUserOnlineDto& stats, std::string_view name,
                       const LobbyState& lobby, RoomType roomType);

 private:
  DialogOpenClose dialog_;
  ui::View content_;
  ui::Template node_;
  ui::Label name_;
  ui::Image grade_;
  ui::Image gradeMeter_;
  ui::Label gradePoint_;
  ui::Label roomName_;
  std::vector<OnlineUserProfileNode> nodeList_;
};

}  // namespace diraraz
