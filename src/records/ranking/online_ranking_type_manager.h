// The first dialog of the online rankings: the pick-up ranking of the period, blinking, the
// player's games against those needed to take part, and a button for each kind of ranking. The
// online home holds two: one for the current room and one for the earlier rooms, which the player
// steps through with arrows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/save/room_type.h"
#include "platform/scene/component.h"
#include "records/ranking/online_ranking_manager.h"

namespace diraraz {

class OnlineRankingTypeManager;

// The button of one kind of ranking.
class OnlineRankingTypeNode {
 public:
  OnlineRankingTypeNode(const Owner& owner, ui::View view);

  void SetUp(OnlineRankingTypeManager* manager, std::string_view name, int index);
  void Select() const;

  int Index() const { return index_; }

 private:
  ui::View view_;
  OnlineRankingTypeManager* onlineRankingTypeManager_ = nullptr;
  int index_ = 0;
};

class OnlineRankingTypeManager : public Component {
 public:
  // `view` is the chooser; the ranking that it opens lives in the same scene.
  OnlineRankingTypeManager(ui::View view, OnlineRankingManager& onlineRankingManager,
                           bool isOldRanking);
  ~OnlineRankingTypeManager();

  void Open();
  void Open(RoomType roomType);
  void OpenLeft();
  void OpenRight();

  void Select(const OnlineRankingTypeNode& node);
  void OpenPT();
  void OpenPickUp();
  // On entry: the pick-up ranking of `roomType`, and this chooser once that has opened.
  void OpenPickUp(RoomType roomType, std::function<void()> finishResult);

  bool IsOpenRankingReward() const { return onlineRankingManager_.IsRankingRewardDialogOpen(); }
  RoomType GetRoomType() const { return roomType_; }

  // The earlier room `step` places on from `roomType`, round a, b and c.
  static RoomType StepOldRoom(RoomType roomType, int step);
  // The pick-up ranking that the chooser offers for a room, or -1.
  static int PickUpType(const OnlineJson::OnlineInfo& info, bool isOldRanking);
  // The blink of the pick-up ranking's name at `alphaTime`.
  static float BlinkAlpha(float alphaTime);

  static constexpr std::string_view kNotReady = "準備中";

 private:
  void Update() override;
  void CreateNodes();
  // The way to the earlier rooms, while one of them is open.
  void ShowOldRankingOpenButton() const;

  ui::View view_;
  DialogOpenClose dialog_;
  ui::Template nodeTemplate_;
  ui::Node content_;
  OnlineRankingManager& onlineRankingManager_;
  ui::Label pickUpTypeText_;
  ui::Label titleText_;
  ui::Label playCountNumText_;
  ui::Node playCountTextObject_;
  ui::Node joinTextObject_;
  ui::Node pickUpRankingParent_;
  ui::Node oldPickUpMessageFrame_;
  ui::Node oldRankingOpenButton_;
  ui::Button picupButton_;
  std::vector<std::unique_ptr<OnlineRankingTypeNode>> nodes_;
  bool nodeCreated_ = false;
  RoomType roomType_ = RoomType::d;
  bool isOldRanking_ = false;
  bool pickUpActive_ = false;
  float alphaTime_ = 0;
};

}  // namespace diraraz
