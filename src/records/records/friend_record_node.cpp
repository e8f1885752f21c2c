/*
 * Fills the view of one past friend game, or turns it into the notice that there is none.
 * FriendRecordNode picks the colours for each place and hands them with name and points to the
 * FriendRecordData of that row.
 */
#include "records/records/friend_record_node.h"

#include <fmt/format.h>

#include "base/outside_text.h"

namespace diraraz {
namespace {

constexpr int kRowCount = 4;
// A record keeps the names as the game had them, which may be longer than a player can type.
constexpr int kRecordNameLimit = 24;

}  // namespace

FriendRecordData::FriendRecordData(const ui::View& view)
    : frame_(view.Child("frame")),
      nameText_(view.Label("nameText")),
      pointNumText_(view.Label("pointNumText")) {}

void FriendRecordData::SetUp(const FriendRecordColor& colors, std::string_view name,
                             int point) const {
  frame_.Set("color", colors.frameColor);
  nameText_.SetColor(colors.nameColor);
  pointNumText_.SetColor(colors.pointColor);
  nameText_.SetText(ShownName(name, kRecordNameLimit));
  pointNumText_.SetText(fmt::format("{}pt", point));
}

FriendRecordNode::FriendRecordNode(ui::View view)
    : view_(std::move(view)),
      timeText_(view_.Label("timeText")),
      rankGroup_(view_.Child("rankGroup")),
      noDataText_(view_.Child("noDataText")) {
  // The template has to hold children named player0 to player3, since each row looks up its labels
  // at once.
  for (int i = 0; i < kRowCount; ++i) {
    friendRecordDataList_.emplace_back(view_.Child(fmt::format("player{}", i)));
  }
}

void FriendRecordNode::SetUp(std::string_view time, int myIndex,
                             const std::vector<FriendGame::Player>& nameAndPointList) const {
  timeText_.SetText(time);
  // Stops at the shorter of the two lists: two players fill player0 and player1, and a fifth
  // player would be ignored.
  for (std::size_t i = 0; i < friendRecordDataList_.size() && i < nameAndPointList.size(); ++i) {
    // With a myIndex such as -1 no place matches, and all rows take the other players' colours.
    const bool mine = static_cast<int>(i) == myIndex;
    const FriendGame::Player& player = nameAndPointList[i];
    friendRecordDataList_[i].SetUp(mine ? myColor_ : otherColor_, player.name, player.points);
  }
}

// SetUp does not switch these parts back, so a node that has become the notice cannot show a game
// afterwards.
void FriendRecordNode::SetNoData() const {
  timeText_.SetActive(false);
  rankGroup_.SetActive(false);
  noDataText_.SetActive(true);
}

}  // namespace diraraz
