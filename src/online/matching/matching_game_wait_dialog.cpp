/*
 * Shows the state of the wait over the card table and passes the player's wish to leave on to
 * `MatchingGameWaitController`. `Awake` subscribes to the controller's signals, which then change
 * the member count and the message. The view is built by the first `GetView`, so a table outside
 * the wait need not load it. A leave goes the other way: the button calls the controller, and its
 * answer decides whether the leave buttons go.
 */
#include "online/matching/matching_game_wait_dialog.h"

#include "online/matching/matching_game_wait_controller.h"
#include "session/table_mode.h"

namespace diraraz {

struct MatchingGameWaitDialog::View {
  explicit View(const ui::Node& place)
      : screen("online/matching/MatchingGameWait.qml", place),
        onlineMatchingWaitStartEffect(screen.Child("onlineMatchingWaitStartEffect")),
        onlineMatchingMessage(screen.Child("onlineMatchingMessage")),
        messageText(screen.Label("messageText")),
        memberText(screen.Label("memberText")),
        loadingObje(screen.Child("loadingObje")),
        ruleViewer(screen.Template("ruleViewer")) {}

  // Stays the first member: the others are initialized from it, and members are initialized in the
  // order of declaration.
  ui::Screen screen;
  ui::Node onlineMatchingWaitStartEffect;
  ui::Node onlineMatchingMessage;
  ui::Label messageText;
  ui::Label memberText;
  ui::Node loadingObje;
  ui::Lazy<OnlineRuleManager> ruleViewer;
};

MatchingGameWaitDialog::MatchingGameWaitDialog(const ui::Node& place) : place_(place) {}

MatchingGameWaitDialog::~MatchingGameWaitDialog() = default;

MatchingGameWaitDialog::View& MatchingGameWaitDialog::GetView() {
  if (view_) return *view_;
  view_ = std::make_unique<View>(place_);
  const ui::Screen& screen = view_->screen;
  screen.Button("leaveButton").OnClick(*this, [this] { Leave(); });
  screen.Button("ruleButton").OnClick(*this, [this] { view_->ruleViewer->OpenFromMatching(); });
  screen.Animator("startAnimator").OnEnd(*this, [this](const std::string&) { StartAnimeFinish(); });
  // It shows only during the wait, whatever asks for it.
  screen.SetActive(TableMode::OnlineMatchingWaitMode());
  return *view_;
}

void MatchingGameWaitDialog::Awake() {
  // Leaving before `Instance` matters, because that call would make a controller for a table that
  // has no wait.
  if (!TableMode::OnlineMatchingWaitMode()) return;
  View& view = GetView();
  MatchingGameWaitController& controller = MatchingGameWaitController::Instance();
  controller.matchingCompSubject.Subscribe(*this, [this] { OnlineMatchingWaitComp(); });
  controller.matchingErrorSubject.Subscribe(
      *this, [this](const std::string& text) { OnlineMatchingWaitError(text); });
  controller.matchingMemberUpdateSubject.Subscribe(
      *this, [this](const std::string& text) { OnlineMatchingWaitMemberUpdate(text); });
  // The signals only tell of later changes, so the count that the controller already holds is
  // fetched once here.
  view.memberText.SetText(controller.MatchingMemberString());
}

void MatchingGameWaitDialog::StartAnime(std::function<void()> finish) {
  if (!TableMode::OnlineMatchingWaitMode()) {
    finish();
    return;
  }
  // Stored before the animation plays, so that the end handler finds it.
  startAction_ = std::move(finish);
  GetView().onlineMatchingWaitStartEffect.SetActive(true);
  GetView().screen.Animator("startAnimator").Play(StateName);
}

void MatchingGameWaitDialog::StartAnimeFinish() {
  // Emptied before the call, so a second end event finds nothing to run, and the action may itself
  // set a new one.
  if (auto action = std::exchange(startAction_, {})) action();
  if (view_) view_->onlineMatchingWaitStartEffect.SetActive(false);
}

void MatchingGameWaitDialog::ShowMessage(const std::string& text) {
  View& view = GetView();
  const ui::Animator animator = view.screen.Animator("messageAnimator");
  view.onlineMatchingMessage.SetActive(true);
  // A message that comes while the animation still runs replaces the text without starting it
  // again.
  if (!animator.IsPlaying()) animator.Play(StateName);
  view.messageText.SetText(text);
}

void MatchingGameWaitDialog::OnlineMatchingWaitComp() {
  ShowMessage(MatchingGameWaitController::kCompText);
  HideLeaveButtons();
}

void MatchingGameWaitDialog::OnlineMatchingWaitError(const std::string& errorText) {
  ShowMessage(errorText);
}

void MatchingGameWaitDialog::OnlineMatchingWaitMemberUpdate(const std::string& text) {
  GetView().memberText.SetText(text);
}

void MatchingGameWaitDialog::Leave() {
  GetView().loadingObje.SetActive(true);
  // The controller outlasts a table and answers through its queue, so the callback goes through
  // `Bind` and not as a bare lambda on `this`. A false answer keeps the buttons, and the player
  // can try again.
  MatchingGameWaitController::Instance().RunLeave(Bind([this](bool left) {
    GetView().loadingObje.SetActive(false);
    if (left) HideLeaveButtons();
  }));
}

void MatchingGameWaitDialog::HideLeaveButtons() {
  GetView().screen.Child("leaveButton").SetActive(false);
  GetView().screen.Set("leaveShown", false);
  leaveButtonsHidden.Emit();
}

}  // namespace diraraz
