// The dialog that shows a room filling up: a status line, the count of members and four seats, and
// in a friend room the name and passphrase that the player last typed. The friend home feeds it the
// room's member updates as actions, which it applies in order while it is open in a friend room;
// the ranked home writes its texts itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/dialogs/dialog_open_close.h"
#include "online/records/room_member.h"
#include "platform/scene/component.h"

namespace diraraz {

// One seat of the dialog, which fades its player in and out.
class MatchingItem {
 public:
  explicit MatchingItem(const ui::View& view);

  void Add(int playerId, std::string_view name);
  void Remove();
  void Reset();
  // Marks the seat as the player's own when it is; the room may learn the own seat after it has
  // sent the members.
  void MarkSelf();
  int playerId() const { return playerId_; }

 private:
  void MarkSelf(int playerId);

  ui::Animator animator_;
  ui::Node playerObje_;
  ui::Label nameText_;
  int playerId_ = RoomMember::kNoSeat;
  std::string name_;
};

class MatchingDialog : public Component {
 public:
  static constexpr int kSeats = 4;

  explicit MatchingDialog(ui::View view);

  void Open() { dialogOpenClose.Open(); }
  void Close() { dialogOpenClose.Close(); }
  void ResetItems();
  void SetData(const std::vector<RoomMember>& members);
  void MarkSelf();
  // After a leave: the pending updates belong to the room that was left.
  void Cancel();
  void HideCancelButton();

  // Runs while the dialog is open in a friend room, after the actions posted before it.
  void Post(std::function<void()> action) { actionList_.push_back(std::move(action)); }
  std::size_t PendingCount() const { return actionList_.size(); }

  DialogOpenClose dialogOpenClose;
  ui::Label topText;
  ui::Label memberNum;
  ui::Label matchingText;

 private:
  void Update() override;

  std::vector<MatchingItem> itemList_;
  std::vector<ui::Node> isMaxRoots_;
  // Empty where the view shows no friend room.
  std::vector<ui::Label> friendRoomNameText_;
  std::vector<ui::Label> friendPasswordText_;
  std::vector<std::function<void()>> actionList_;
};

}  // namespace diraraz
