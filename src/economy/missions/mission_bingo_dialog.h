// One mission card on screen. Each opening marks the missions cleared since the last one as shown,
// presses their stamps and reports them, and then settles the card's reward with the server: the
// beginner reward once all four are clear, or on the bingo card the reward of every complete line
// not yet paid. A claim that fails is made again at the next opening.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "economy/missions/mission_card.h"
#include "economy/missions/mission_reward_get_dialog.h"
#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/widgets/debug_place.h"

namespace diraraz {

class MissionBingoDialog : public Owner {
 public:
  using Type = MissionBingoRecordType;

  struct Actions {
    std::function<void(Type)> tryMission;
    std::function<bool(Type)> canTry;  // Whether a cell offers its try button.
    std::function<void()> finished;    // The card's last reward has been received.
  };

  // A card waits for the other pop-ups that open by themselves, and holds them back while it is
  // open.
  MissionBingoDialog(ui::View view, bool isBeginner);

  // Once a scene, before the card first opens.
  void Initialize(Actions actions);

  void ThisDialogOpenClose(bool open);
  // The close button and the back key: refused while the card settles its reward.
  void CloseDialog();

  bool IsOpenDialog() const { return dialog_.IsOpen(); }
  // On screen, or waiting for its turn to be.
  bool AnyActive() const {
    return dialog_.IsActive() || dialog_.IsWaiting() || rewardDialog_.IsActive();
  }
  bool IsTapBlock() const { return isTapBlock_; }

  // Draws the cells without pressing any stamp.
  void Redraw();

 private:
  // One cell of the card.
  struct MissionBingoNode {
    ui::View view;
    BingoMissionData mission;

    // Stops the stamp's press, leaving it where it lies.
    void ClearAnimDisable() const;
    bool IsCleard() const;
    // Clear, and already shown so before this opening.
    bool IsClearAndEffectDone(const std::vector<Type>& noEffectMissionList) const;
  };

  void OpenDialog();
  Routine RedrawNodes(std::vector<Type> noEffectMissionList);
  int RedrawNode(const MissionBingoNode& node, const std::vector<Type>& noEffectMissionList);
  Routine ClearEffect(ui::View cell);
  void ShowNextReward(int lines);
  void BindDebugPlace();

  int SearchBingoLineNum() const;
  int GetBeforeLine(const std::vector<Type>& noEffectMissionList) const;
  std::vector<BingoLineName> SearchBingoEffectLine(const std::vector<int>& clearIndex) const;
  void HelpDialogOpen(const MissionBingoNode& node);
  void SetMissionHelpText(std::string_view text);

  Routine BeginnerMissionCheck();
  Routine BingoEffect(std::vector<BingoLineName> lineList, int lineNumBefore);
  Routine RewardGet(int lineNum, int lineNumBefore);
  Routine RewardGetBeginner();
  void AllClear();
  void BeginnerClear();

  ui::View view_;
  bool isBeginnerDialog_;
  DialogOpenClose dialog_;
  DialogOpenClose missionHelpDialogOpenClose_;
  MissionRewardGetDialog rewardDialog_;
  Actions actions_;
  std::vector<MissionBingoNode> nodeList_;
  ui::View nextRewardStampEffect_;
  bool isTapBlock_ = false;
  std::unique_ptr<DebugControls> debugControls_;
};

}  // namespace diraraz
