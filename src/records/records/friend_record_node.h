// One past friend game on the records: its date and time over a row for each player, in the order
// of their places, the player's own row coloured apart. Without any game, a notice says so.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/save/save_data.h"
#include "platform/ui/view.h"

namespace diraraz {

struct FriendRecordColor {
  Color frameColor;
  Color nameColor;
  Color pointColor;
};

// One player of a friend game.
class FriendRecordData {
 public:
  explicit FriendRecordData(const ui::View& view);

  // The name as it stands, whatever it holds.
  void SetUp(const FriendRecordColor& colors, std::string_view name, int point) const;

 private:
  ui::Node frame_;
  ui::Label nameText_;
  ui::Label pointNumText_;
};

class FriendRecordNode {
 public:
  static constexpr FriendRecordColor kMyColor{Color{0x5c4a1c}, Color{0xFFE39A}, Color{0xFFBE39}};
  static constexpr FriendRecordColor kOtherColor{Color{0x282f5c}, Color{0xFBF6E9}, Color{0xaeb4d8}};

  explicit FriendRecordNode(ui::View view);

  // Fills the rows in order. Rows beyond the list stay as they are; `myIndex` may be outside it.
  void SetUp(std::string_view time, int myIndex,
             const std::vector<FriendGame::Player>& nameAndPointList) const;
  void SetNoData() const;

  const ui::View& View() const { return view_; }

 private:
  ui::View view_;
  ui::Label timeText_;
  ui::Node rankGroup_;
  ui::Node noDataText_;
  std::vector<FriendRecordData> friendRecordDataList_;
  FriendRecordColor myColor_ = kMyColor;
  FriendRecordColor otherColor_ = kOtherColor;
};

}  // namespace diraraz
