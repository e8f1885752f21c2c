// The rules screen of a scene, where the player chooses a rule page, edits it and starts play.
// Nothing of it is loaded before its first opening.
//
//   Item { objectName: "rules" }
//
//   RuleManager rules_{view_.Child("rules")};
//   rules_.SetToCPU([this] { starter_.ToCPU(); });
#pragma once

#include <functional>
#include <memory>

#include "platform/scene/signal.h"
#include "platform/ui/node.h"

namespace diraraz {

class RuleScreen;

class RuleManager : public Owner {
 public:
  // What the play button needs of the card table. All four must be given.
  struct TableActions {
    std::function<bool()> startsAfresh;  // After an online game or an endless one: no "once more".
    std::function<bool()> isEndlessModeResetCaution;  // Ask before starting.
    std::function<void()> retry;
    std::function<void()> restartAfterCaution;
  };

  explicit RuleManager(ui::Node place);
  ~RuleManager();

  // What the play button does: in a menu, or at the table. Without either there is no such button.
  // The actions must not refer to anything that ends before this does.
  void SetToCPU(std::function<void()> toCPU) { toCPU_ = std::move(toCPU); }
  void SetTableActions(TableActions actions) { table_ = std::move(actions); }

  // What the play button does on the score-attack slot. The score-attack home, which alone opens
  // that slot, gives it.
  void SetToLimit(std::function<void()> toLimit) { toLimit_ = std::move(toLimit); }

  // All six pages.
  void OpenRule();

  // With true, a read-only view of the friend room's or the running game's rules.
  void OpenInGame(bool inGame) { Open(inGame, false); }

  // With true, the score-attack slot alone.
  void OpenInLimit(bool inLimit) { Open(false, inLimit); }

  bool IsOpen() const;

  // The screen has closed after `OpenRule`, and the mission card has a changed rule to celebrate.
  Signal<> missionCardDue;

 private:
  void Open(bool inGame, bool inLimit);
  void Build();
  void SetUpPlayButton(bool inGame, bool inLimit) const;
  void Play();
  void CheckMission() const;

  ui::Node place_;
  std::unique_ptr<RuleScreen> screen_;
  std::function<void()> toCPU_;
  TableActions table_;
  std::function<void()> toLimit_;
  bool showsOwnPages_ = false;
  bool inLimit_ = false;
};

}  // namespace diraraz
