/*
 * Shows one rule page at a time and redraws its tiles and its list of rules in force from
 * `nowPage_` after each change. Turning the page moves `nowPage_`, stores the index and starts
 * `Slide`, during which further turns and tile presses are ignored. A tile press leads to the
 * reset question or to the editor, whose `changed` signal brings control back to the redraw.
 */
#include "foundation/rules/pages/rule_screen.h"

#include <fmt/core.h>

#include "foundation/rules/rule_setting_manager.h"
#include "foundation/sprites/sprite_manager.h"
#include "platform/scene/timers.h"

namespace diraraz {
namespace {

constexpr float kSlideSeconds = 0.2f;

}  // namespace

RuleScreen::RuleScreen(const ui::Node& place)
    : screen_("foundation/rules/pages/RuleScreen.qml", place) {
  dialog_.CloseOn("close");
  frame_.Button("previous").OnClick(*this, [this] { RulePageChenge(-1); });
  frame_.Button("next").OnClick(*this, [this] { RulePageChenge(+1); });
}

void RuleScreen::Open(RulePage page) {
  nowPage_ = page;
  SetScrollContentNodeButtonActive();
  SetPageText();
  frame_.Set("turnable", !page.inGame && !page.inLimit);
  dialog_.Open();
}

std::unique_ptr<RuleScrollContent> RuleScreen::CreatePage() {
  return std::make_unique<RuleScrollContent>(
      screen_.Template("page").Instantiate(frame_.Child("strip")), screen_.Template("tile"),
      [this](RuleCategory category) { NodeSelect(category); });
}

// The page in the centre is the rule set of the next single game.
void RuleScreen::RulePageChenge(int plus) {
  if (slide_.IsRunning()) return;
  // Adding `kRuleMax` first keeps the remainder from going negative: from index 0, a step of -1
  // leads to `kRuleMax - 1`.
  nowPage_.ruleIndex = (nowPage_.ruleIndex + plus + kRuleMax) % kRuleMax;
  RuleSettingManager::SetRuleIndexKey(nowPage_.ruleIndex);
  SetPageText();
  slide_ = StartRoutine(*this, Slide(plus));
}

Routine RuleScreen::Slide(int plus) {
  if (!leaving_) leaving_ = CreatePage();
  std::swap(centre_, leaving_);
  // Draws on `centre_`, so it has to follow the swap; before it, the page that is leaving would
  // show the new rules.
  SetScrollContentNodeButtonActive();
  const auto move = [this, side = static_cast<float>(plus)](float share) {
    // For a step of +1 the new page goes from 1 to 0 and the old one from 0 to -1; for -1 the
    // signs turn round.
    centre_->SetSlide(side * (1 - share));
    leaving_->SetSlide(-side * share);
  };
  move(0);
  co_await Tween(kSlideSeconds, move);
  leaving_->Hide();
}

void RuleScreen::SetScrollContentNodeButtonActive() const {
  centre_->Show(nowPage_);
  std::vector<std::string> names;
  std::vector<std::string> options;
  for (const RuleInForce& rule : nowPage_.RulesInForce()) {
    names.push_back(GetRuleLabel(*rule.pack, *rule.rule));
    options.emplace_back(rule.option);
  }
  inForce_.Set("options", options);
  inForce_.Set("names", names);
}

void RuleScreen::SetPageText() const {
  pageText_.SetText(nowPage_.Title());
  SpriteManager::PageDotsSetting(dots_, nowPage_.ruleIndex, kRuleMax);
}

void RuleScreen::NodeSelect(RuleCategory category) {
  // A tile that is sliding out belongs to another page.
  if (slide_.IsRunning()) return;

  if (category == RuleCategory::_初期化) {
    resetDialog_->SetMessage(
        fmt::format("「ルール{0}」のルール設定を初期化します", nowPage_.ruleIndex + 1));
    resetDialog_->Ask([this] { ResetButton(); });
    return;
  }
  if (!editor_) {
    editor_.emplace(screen_.Child("editorPlace"));
    // Subscribing here, where the editor is built, keeps it to one subscription however often the
    // editor opens.
    editor_->changed.Subscribe(*this, [this] { SetScrollContentNodeButtonActive(); });
  }
  editor_->OpenRuleSetting(category, nowPage_);
}

void RuleScreen::ResetButton() {
  RuleSettingManager::DeleteValue(nowPage_.ruleIndex, nowPage_.inLimit);
  if (nowPage_.inLimit) RuleSettingManager::OverwriteLimitFixRule();
  SetScrollContentNodeButtonActive();
}

}  // namespace diraraz
