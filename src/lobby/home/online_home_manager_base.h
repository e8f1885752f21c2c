// What the two online homes share: the lobby load, the room connection's events while the player
// waits for a table, the failure road back to the title, and the hand-over of a complete table to
// the card table.
//
// Everything that runs later is bound to the home, so it ends with the scene; what must outlive it
// (the lobby record, the coin balance, the fee of the matching) is stored first.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/dialogs/common_dialogs.h"
#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/save/room_type.h"
#include "lobby/friend/matching_dialog.h"
#include "lobby/gate/online_maintenance_dialog.h"
#include "lobby/home/lobby_room.h"
#include "online/records/friend_game_setting_data.h"
#include "platform/scene/component.h"
#include "platform/ui/view.h"
#include "records/name/name_chenge_dialog.h"
#include "records/online/user_online_request.h"

namespace diraraz {

// Its static `GetUserProfile` is that of `UserOnlineRequest`, which the rankings ask too.
class OnlineHomeManagerBase : public Component, public UserOnlineRequest {
 public:
  // Between a complete table and the start of the game, and between a move seen on the home and
  // the start that it forces.
  static constexpr double MatchingEndWait = 2.0;
  static constexpr double MatchingEndWaitForce = 3.0;
  // The longest wait for a call to the room server: the hub's own give-up time.
  static constexpr double kRoomCallLimit = 25.0;
  // Between the load-error dialog and the title.
  static constexpr double kReturnTitleWait = 3.0;

  // Ends what an earlier online visit left running.
  static void OnlineReset();

  // Loads the lobby record and settles the display name; `result` is bound to `owner`.
  static void GetOnline(const Owner& owner, std::function<void(bool loaded)> result);

  // Hands a complete table over to the card table; `members` may be absent.
  static void GameStart(const std::optional<std::vector<RoomMember>>& members);

  // The room card's play buttons: the name first, then the home's play step.
  void OnlinePlay(RoomType roomType);
  void RunLeave();
  void ErrorReturn();
  void MatchingGameWait();

 protected:
  // `scene` is the view's file.
  explicit OnlineHomeManagerBase(std::string_view scene);

  void Start() override;

  virtual void DataCheck(bool start) = 0;
  virtual void SubscribeSetUp();
  virtual void ComebackError();
  virtual void Title();
  virtual void OnlinePlayAsync(RoomType roomType,
                               std::optional<FriendGameSettingData> friendData) = 0;
  // The room's answer to the home's own join, and the members of its table as they come.
  virtual void OnJoined(const JoinResult& result) = 0;
  virtual void OnMembers(const JoinResponse& update) = 0;
  // After a comeback has found its room gone and the lobby has been loaded again.
  virtual void AfterComebackGone() {}

  // Awaits a call of the room, for at most `kRoomCallLimit` seconds; false on failure or expiry.
  static Routine AwaitRoom(Pending<bool> call, std::shared_ptr<bool> succeeded);

  // Once the lobby has loaded on opening: follows the room connection, and goes back into a game
  // that a restart left running. False when it has gone back in, which ends the opening.
  bool FollowRoom();

  // The room calls of both homes. Each shows the home's wait while it lasts and leads back to the
  // title when the room fails; the room's answers come through its events.
  // A seat in a new room of `roomType`; `joined` tells whether the room took the request.
  Routine JoinRoom(RoomType roomType, std::optional<FriendGameSettingData> friendData,
                   std::shared_ptr<bool> joined);
  // Into the running game that a join answer has found the player still seated in.
  void ReturnToRunningGame(const std::string& roomId);

  // Starts the game once, whichever of the normal and the forced start comes first.
  void StartGameOnce(const std::optional<std::vector<RoomMember>>& members);

  ui::Screen view_;
  CommonDialogs dialogs_;
  DialogOpenClose loadErrorDialog_;
  DialogOpenClose comebackErrorDialog_;
  MatchingDialog matchingDialog_;
  ui::Lazy<OnlineMaintenanceDialog> onlineMaintenanceDialog_;
  NameChengeDialog nameDialog_;
  ui::Node cancelButton_;

  bool matchingEnd_ = false;
  bool isOnlineMatchingStart_ = false;
  bool gameStarted_ = false;
  bool loading_ = false;            // The home's own wait, which blocks input while it lasts.
  std::string memberText_ = "0/4";  // The matching dialog's count, for the wait at the table.

  void ShowLoading(bool shown);

 private:
  // A comeback's answer: back into the running game, or, when its room has gone, the lobby again
  // and the comeback-error dialog.
  void OnComeback(const ComebackResult& result);
  Routine ComebackGone();
  // After a restart: back into the game that the player was left in.
  Routine Rejoin();
  Routine ComeBackIntoGame();
  Routine Leave();
  Routine ReturnTitle(float wait);
};

}  // namespace diraraz
