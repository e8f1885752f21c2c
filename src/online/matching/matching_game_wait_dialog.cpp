#include "online/matching/matching_game_wait_dialog.h"

#include "online/matching/matching_game_wait_controller.h"
#include "table/table_mode.h"

namespace diraraz {

MatchingGameWaitDialog::MatchingGameWaitDialog(const ui::Node& place)
    : view_("online/matching/MatchingGameWait.qml", place),
      onlineMatchingWaitStartEffect_(view_.Child("onlineMatchingWaitStartEffect")),
      onlineMatchingMessage_(view_.Child("onlineMatchingMessage")),
      messageText_(view_.Label("messageText")),
      memberText_(view_.Label("memberText")),
      loadingObje_(view_.Child("loadingObje")),
      ruleViewer_(view_.Template("ruleViewer")) {
  view_.Button("leaveButton").OnClick(*this, [this] { Leave(); });
  view_.Button("ruleButton").OnClick(*this, [this] { ruleViewer_->OpenFromMatching(); });
  view_.Animator("startAnimator").OnEnd(*this, [this](const std::string&) { StartAnimeFinish(); });
}

void MatchingGameWaitDialog::Awake() {
  if (!TableMode::OnlineMatchingWaitMode()) {
    view_.SetActive(false);
    return;
  }
  view_.SetActive(true);
  MatchingGameWaitController& controller = MatchingGameWaitController::Instance();
  controller.matchingCompSubject.Subscribe(*this, [this] { OnlineMatchingWaitComp(); });
  controller.matchingErrorSubject.Subscribe(
      *this, [this](const std::string& text) { OnlineMatchingWaitError(text); });
  controller.matchingMemberUpdateSubject.Subscribe(
      *this, [this](const std::string& text) { OnlineMatchingWaitMemberUpdate(text); });
  memberText_.SetText(controller.MatchingMemberString());
}

void MatchingGameWaitDialog::StartAnime(std::function<void()> finish) {
  if (!TableMode::OnlineMatchingWaitMode()) {
    finish();
    return;
  }
  startAction_ = std::move(finish);
  onlineMatchingWaitStartEffect_.SetActive(true);
  view_.Animator("startAnimator").Play(StateName);
}

void MatchingGameWaitDialog::StartAnimeFinish() {
  if (auto action = std::exchange(startAction_, {})) action();
  onlineMatchingWaitStartEffect_.SetActive(false);
}

void MatchingGameWaitDialog::ShowMessage(const std::string& text) {
  const ui::Animator animator = view_.Animator("messageAnimator");
  onlineMatchingMessage_.SetActive(true);
  if (!animator.IsPlaying()) animator.Play(StateName);
  messageText_.SetText(text);
}

void MatchingGameWaitDialog::OnlineMatchingWaitComp() {
  ShowMessage(MatchingGameWaitController::kCompText);
  HideLeaveButtons();
}

void MatchingGameWaitDialog::OnlineMatchingWaitError(const std::string& errorText) {
  ShowMessage(errorText);
}

void MatchingGameWaitDialog::OnlineMatchingWaitMemberUpdate(const std::string& text) {
  memberText_.SetText(text);
}

void MatchingGameWaitDialog::Leave() {
  loadingObje_.SetActive(true);
  MatchingGameWaitController::Instance().RunLeave(Bind([this](bool left) {
    loadingObje_.SetActive(false);
    if (left) HideLeaveButtons();
  }));
}

void MatchingGameWaitDialog::HideLeaveButtons() {
  view_.Child("leaveButton").SetActive(false);
  view_.Set("leaveShown", false);
  leaveButtonsHidden.Emit();
}

}  // namespace diraraz
