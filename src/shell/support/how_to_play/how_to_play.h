// The how-to-play reader. One tab lists illustrated pages on the game itself, the other the house
// rules, whose pages are those of the rule editor.
#pragma once

#include <functional>
#include <vector>

#include "foundation/dialogs/dialog_open_close.h"
#include "foundation/rules/help/rule_help_b.h"

namespace diraraz {

class HowToPlay : public Owner {
 public:
  // Without `openTutorials` the list does not offer them.
  HowToPlay(const ui::Node& place, std::function<void()> openTutorials);

  void Open(bool isHowToPlay = true);

 private:
  void Create();
  void TabChange(bool isHowToPlay);
  void OpinionButtonCheck(bool isHowToPlay) const;
  void Select(bool isHowToPlay, int index);

  // Pages wrap round at both ends.
  void PageSet(int num);
  void PageChange(int add) { PageSet(pageNum_ + add); }

  std::function<void()> openTutorials_;
  ui::Screen view_;
  ui::View index_ = view_.Child("index");
  DialogOpenClose dialog_{index_};
  ui::Dropdown tabs_ = index_.Dropdown("tabs");
  ui::Button tutorialButton_ = index_.Button("tutorials");
  ui::Button opinionButton_ = index_.Button("opinionForm");

  ui::View viewer_ = view_.Child("viewer");
  DialogOpenClose helpDialog_{viewer_};
  ui::Label helpTitleText_ = viewer_.Label("title");
  ui::Label pageNumText_ = viewer_.Label("pageText");
  ui::ScrollView helpScroll_ = viewer_.ScrollView("scroll");
  // The titles of all pages beside the page, which a landscape window shows.
  std::vector<ui::Button> chapters_;
  int pageNum_ = 0;

  RuleHelpB ruleHelpB_{view_.Child("ruleHelp")};
};

}  // namespace diraraz
