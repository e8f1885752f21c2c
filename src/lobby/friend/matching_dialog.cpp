/*
 * Shows the members of a room in four seats and replays the posted room updates. An update hands
 * the members to `SetData`, which gives each seat its member or empties it, and the seat itself
 * decides whether anything changed enough to animate. `Update` drains the posted actions in a
 * friend room. The start of an opening and `Cancel` both put the seats back to idle, so no player
 * of an earlier room stays on screen.
 */
#include "lobby/friend/matching_dialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/outside_text.h"
#include "foundation/save/save_data.h"
#include "lobby/friend/friend_setting_manager.h"
#include "lobby/home/lobby_room.h"

namespace diraraz {

MatchingItem::MatchingItem(const ui::View& view)
    : animator_(view.Animator("seatAnimator")),
      playerObje_(view.Child("self")),
      nameText_(view.Label("name")) {
  Reset();
}

void MatchingItem::Add(int playerId, std::string_view name) {
  MarkSelf(playerId);
  // The same player under the same name changes nothing, so repeated member updates do not restart
  // the "In" animation. The mark above is refreshed even then. A new name in the same seat does
  // pass, and is shown afresh.
  if (playerId_ == playerId && name_ == name) return;
  playerId_ = playerId;
  name_ = name;
  nameText_.SetText(ShownName(name));
  animator_.Show("In", 1);
}

void MatchingItem::MarkSelf() { MarkSelf(playerId_); }

void MatchingItem::MarkSelf(int playerId) {
  const LobbyRoom* room = LobbyRoom::Get();
  // Without a room, or while the own member is unknown, the mark is off.
  const std::optional<RoomMember> self = room ? room->Self() : std::nullopt;
  playerObje_.SetActive(playerId >= 0 && self && self->PlayerId == playerId);
}

void MatchingItem::Remove() {
  // `SetData` calls this for each vacant seat at every update; the test keeps "Out" from playing
  // again on a seat that is already empty.
  if (playerId_ < 0) return;
  playerId_ = RoomMember::kNoSeat;
  name_.clear();
  animator_.Play("Out");
}

void MatchingItem::Reset() {
  playerId_ = RoomMember::kNoSeat;
  name_.clear();
  playerObje_.SetActive(false);
  animator_.Show("Idle", 1);
}

MatchingDialog::MatchingDialog(ui::View view)
    : dialogOpenClose(view),
      topText(view.Label("topText")),
      memberNum(view.Label("memberNum")),
      matchingText(view.Label("matchingText")),
      isMaxRoots_{view.Child("cancel"), view.Child("matchingGameWait")} {
  for (int seat = 0; seat < kSeats; ++seat) {
    itemList_.emplace_back(view.Child(fmt::format("seat{}", seat)));
  }
  if (view.GetBool("friendRoom")) {
    friendRoomNameText_.push_back(view.Label("friendRoomName"));
    friendPasswordText_.push_back(view.Label("friendPassword"));
  }
  dialogOpenClose.openStartEvent.Subscribe(*this, [this] { ResetItems(); });
}

void MatchingDialog::Update() {
  // Actions posted while the dialog is shut are not dropped here; they wait in the list for a
  // later frame.
  if (!dialogOpenClose.IsOpen() || !FriendSettingManager::CustamRule()) return;
  // An action may post more, which run in this frame too; so no iterator is held.
  for (std::size_t i = 0; i < actionList_.size(); ++i) {
    // Moved out before the call, since a post from inside may reallocate the list under the
    // running function. The size is read anew on each pass: with two actions of which the first
    // posts another, the loop runs indices 0, 1 and 2.
    const std::function<void()> action = std::move(actionList_[i]);
    if (action) action();
  }
  actionList_.clear();
}

void MatchingDialog::ResetItems() {
  for (MatchingItem& item : itemList_) item.Reset();
  for (const ui::Node& root : isMaxRoots_) root.SetActive(true);
}

void MatchingDialog::SetData(const std::vector<RoomMember>& members) {
  // The saved words may come from a restored save of any length; a label shows no more of them
  // than a player may type.
  const std::string roomName =
      ShownText(SaveData::FriendRoomNameSave.Get(), FriendSettingManager::kTextLimit);
  const std::string password =
      ShownText(SaveData::FriendPasswordSave.Get(), FriendSettingManager::kTextLimit);
  for (const ui::Label& text : friendRoomNameText_) text.SetText(roomName);
  for (const ui::Label& text : friendPasswordText_) text.SetText(password);
  for (int seat = 0; seat < kSeats; ++seat) {
    // Seats go by player id, not by place in the list: members with ids 2 and 0 fill seats 2 and
    // 0, and seats 1 and 3 are emptied. An id outside 0 to 3 is not shown.
    const auto member = std::ranges::find(members, seat, &RoomMember::PlayerId);
    if (member != members.end()) {
      itemList_[seat].Add(seat, member->Name);
    } else {
      itemList_[seat].Remove();
    }
  }
}

void MatchingDialog::MarkSelf() {
  for (MatchingItem& item : itemList_) item.MarkSelf();
}

void MatchingDialog::Cancel() {
  actionList_.clear();
  ResetItems();
  Close();
}

void MatchingDialog::HideCancelButton() {
  for (const ui::Node& root : isMaxRoots_) root.SetActive(false);
}

}  // namespace diraraz
