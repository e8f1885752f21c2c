// The view of the rules screen: a carousel of rule pages, with the editor and the questions that
// open over it. `RuleManager` builds it at the first opening.
#pragma once

#include <optional>

#include "foundation/dialogs/question_dialog.h"
#include "foundation/rules/editor/rule_setting_dialog.h"
#include "foundation/rules/pages/rule_scroll_content.h"

namespace diraraz {

class RuleScreen : public Owner {
 public:
  // Loads its view into `place`.
  explicit RuleScreen(const ui::Node& place);

  void Open(RulePage page);

  // Warns that a new game ends the endless one.
  void AskRestart(std::function<void()> restart) { restartDialog_->Ask(std::move(restart)); }

  DialogOpenClose& Dialog() { return dialog_; }
  const ui::Button& PlayButton() const { return playButton_; }

 private:
  std::unique_ptr<RuleScrollContent> CreatePage();
  void RulePageChenge(int plus);
  Routine Slide(int plus);
  void SetPageText() const;
  void SetScrollContentNodeButtonActive() const;
  void NodeSelect(RuleCategory category);
  void ResetButton();

  ui::Screen screen_;
  ui::View frame_ = screen_.Child("frame");
  DialogOpenClose dialog_{frame_};
  ui::Button playButton_ = frame_.Button("play");
  ui::Label pageText_ = frame_.Label("pageText");
  ui::Node dots_ = frame_.Child("dots");
  ui::Node inForce_ = frame_.Child("inForce");  // Beside the tiles, in a landscape window.
  ui::Lazy<QuestionDialog> resetDialog_{screen_.Template("resetDialog")};
  ui::Lazy<QuestionDialog> restartDialog_{screen_.Template("restartDialog")};
  std::optional<RuleSettingDialog> editor_;

  // No more than two pages are ever in sight, so two sets of tiles take turns to show them all.
  std::unique_ptr<RuleScrollContent> centre_ = CreatePage();
  std::unique_ptr<RuleScrollContent> leaving_;
  RoutineHandle slide_;
  RulePage nowPage_;
};

}  // namespace diraraz
