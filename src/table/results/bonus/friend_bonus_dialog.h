// The missions of a friend game, awarded one by one: for each, a light runs round the players like
// a roulette wheel, slows down and stops on one who earned it, and then every winner is marked.
// After the last one it leads on to the table of the missions.
#pragma once

#include <deque>

#include "table/results/result_dialog_base.h"

namespace diraraz {

// One player's row in the roulette.
class FriendBonusDialogNode {
 public:
  FriendBonusDialogNode(ui::View view, const RoundEndPlayerData& data);

  // The light of the roulette, on or off.
  void SetRouletteFrame(bool frameActive) const;
  void SetDicision(bool won) const;

  const ui::View view;
  const RoundEndPlayerData& data;
};

class FriendBonusDialog : public ResultDialogBase {
 public:
  static constexpr float RouletteHighSpeedTime = 0.5F;
  static constexpr float RouletteSpeedDownTime = 3;
  static constexpr float IntervalDefault = 0.02F;
  static constexpr float RouletteFinishMoveTime = 0.5F;
  static constexpr float RouletteDeceleration = 0.07F;
  static constexpr double BeforeRouletteEffectTime = 2;

  FriendBonusDialog(ui::View view, ResultHost& host, const RoundResult& result);

  // Opens on the first mission. `openResultBonusDialog` runs once, from the last one.
  void Open(Action openResultBonusDialog);

 private:
  MissionType Mission() const;
  bool IsLastPhase() const;
  bool Earned(const RoundEndPlayerData& data) const;

  // Each phase's routines are bound to `phase_`, so that a skip or the next phase ends them all.
  void StartPhase();
  Routine SetUp();
  Routine BeforeRouletteEffect();
  Routine RouletteEffect();
  Routine RouletteStep(int index, float interval);
  void BuildPhase();
  void SetRouletteEffect(int index) const;
  void Dicision();
  void EndPhase() const;

  void SkipButton();
  void OpenNextBonusDialog();
  void OpenResultBonusDialog();

  const ui::View banner_;
  const ui::Animator animator_;
  const ui::View nodeParent_;
  const ui::Button passButton_;
  const ui::Button closeButton_;
  const ui::Button nextButton_;
  std::deque<FriendBonusDialogNode> nodeList_;
  Owner phase_;
  Action openResultBonusDialog_;
  int bonusPhaseCount_ = 0;
  int builtPhase_ = -1;  // Whose rows and banner are shown.
  bool rouletteStop_ = false;
  bool skipFlag_ = false;
  bool isMoveButtonPush_ = false;
};

}  // namespace diraraz
