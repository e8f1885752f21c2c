/*
 * Runs a dialog as a small state machine around its animator. `ChengeState` accepts or drops a
 * request, `BeginOpen` and `BeginClose` announce it and block input, `Play` starts the clip, and
 * `EndEvent` finishes the change when the clip ends. A `waitOpen` dialog first passes through
 * `OpenInTurn`. The turn, the queue, the gates and the dialogs that answer the back key are shared
 * by all dialogs through `Books`.
 */
#include "foundation/dialogs/dialog_open_close.h"

#include <algorithm>
#include <vector>

#include "platform/scene/app_state.h"
#include "platform/ui/stage.h"

namespace diraraz {
namespace {

constexpr Vec2 kCanvasCentre{};

// Dialogs in order, each at most once. A destroyed one drops out by itself.
class DialogList {
 public:
  using Entries = std::vector<Weak<DialogOpenClose>>;

  // Clears out destroyed dialogs first, so callers may use each entry without a check of its own.
  const Entries& Live() {
    std::erase_if(entries_, [](const auto& entry) { return !entry; });
    return entries_;
  }

  void Add(DialogOpenClose* dialog, bool atFront = false) {
    // Adding a dialog again moves it to the chosen end instead of listing it twice.
    Remove(dialog);
    entries_.emplace(atFront ? entries_.begin() : entries_.end(), dialog);
  }

  void Remove(const DialogOpenClose* dialog) {
    std::erase_if(entries_,
                  [dialog](const auto& entry) { return !entry || entry.Get() == dialog; });
  }

 private:
  Entries entries_;
};

struct Bookkeeping {
  bool anyOpen = false;
  DialogList openWaitList;
  DialogList allWaitDialogs;
  DialogList exitDialogList;
};

Bookkeeping& Books() { return AppState<Bookkeeping>(); }

// An empty queue lets the dialog through as well: `ResetOpenWait` may have emptied it while this
// dialog's routine was still waiting.
bool IsNextInTurn(const DialogOpenClose* dialog) {
  const auto& queue = Books().openWaitList.Live();
  return !Books().anyOpen && (queue.empty() || queue.front().Get() == dialog);
}

std::string_view ClipOf(DialogState state) {
  // Indexed by the value of `DialogState`, so the names must keep the order of the enum.
  constexpr std::string_view kClips[] = {"Idle", "Open", "Close"};
  return kClips[static_cast<int>(state)];
}

}  // namespace

DialogOpenClose::DialogOpenClose(ui::View view, DialogFlags flags)
    : view_(view), root_(view.Child("root")), animator_(view.Animator()), flags_(flags) {
  if (flags_.autoRootControl) root_.SetActive(false);
  // A gate counts from its construction, even before it is opened.
  if (flags_.allWait) Books().allWaitDialogs.Add(this);
  animator_.OnEnd(*this, [this](const std::string&) { EndEvent(); });
}

void DialogOpenClose::ChengeState(DialogState state) {
  // Stands before the check, so that a dropped request ends the wait too. A dialog that has closed
  // keeps the state `Close`; if it waits to reopen, `Close()` changes nothing else but still calls
  // the opening off.
  CancelWait();
  if ((isAnime_ && !flags_.forceChenge) || state == state_) return;

  if (state == DialogState::Idle) {
    Play(state);
  } else if (state == DialogState::Close) {
    BeginClose();
  } else if (flags_.waitOpen) {
    waiting_ = StartRoutine(*this, OpenInTurn());
  } else {
    BeginOpen();
  }
}

void DialogOpenClose::CloseOn(std::string_view button) {
  view_.Button(button).OnClick(*this, [this] { Close(); });
  CloseOnBackKey();
}

void DialogOpenClose::CloseOnBackKey(bool closes) {
  Books().exitDialogList.Remove(this);
  if (closes) Books().exitDialogList.Add(this);
}

void DialogOpenClose::CloseOnBackKey(std::function<void()> action) {
  backKeyAction_ = std::move(action);
  CloseOnBackKey();
}

void DialogOpenClose::SetCloseAction(std::function<void()> action) {
  // The action is bound to an owner of its own, so dropping it leaves the other listeners of
  // `closeEndEvent` alone. An empty action only removes the earlier one.
  closeAction_.DropBound();
  if (action) closeEndEvent.Subscribe(closeAction_, std::move(action));
}

void DialogOpenClose::ReleaseGate() { Books().allWaitDialogs.Remove(this); }

// The key reaches what a click would reach. So a dialog stays while anything lies over it: another
// dialog, the loading sign or the cover of a change of scene.
bool DialogOpenClose::CloseFrontmost() {
  // A copy, because the filter below must not strike closed dialogs off the shared list. They
  // answer the key again once they reopen.
  DialogList::Entries shown = Books().exitDialogList.Live();
  std::erase_if(shown, [](const auto& dialog) {
    return !dialog->IsOpen() && !(dialog->state_ == DialogState::Close && dialog->isAnime_);
  });
  // Climbs from whatever would receive a click at that point to the first dialog that contains it.
  // If something else lies on top, no parent matches and nothing closes.
  for (ui::Node node = ui::Pointer::ReceiverAt(kCanvasCentre); node; node = node.Parent()) {
    const auto front =
        std::ranges::find_if(shown, [&node](const auto& dialog) { return node == dialog->view_; });
    if (front == shown.end()) continue;
    if (!(*front)->isAnime_) {
      const auto& action = (*front)->backKeyAction_;
      action ? action() : (*front)->Close();
    }
    break;
  }
  // Also true when the dialog was animating or covered and ignored the key, so that the scene does
  // not act on it instead.
  return !shown.empty();
}

bool DialogOpenClose::AnyOpen() { return Books().anyOpen; }

void DialogOpenClose::ResetOpenWait() {
  Books().anyOpen = false;
  Books().openWaitList = {};
}

Routine DialogOpenClose::OpenInTurn() {
  co_await Until([] { return Books().allWaitDialogs.Live().empty(); });
  // Suppose A is open, and B and then C ask: the queue is B, C. When A has closed, B leaves the
  // queue and takes the turn, and C waits on. With `interrupt`, C would have gone before B.
  if (Books().anyOpen) {
    Books().openWaitList.Add(this, flags_.interrupt);
    co_await Until([this] { return IsNextInTurn(this); });
    Books().openWaitList.Remove(this);
  }
  // Taken before `BeginOpen` emits its event, so listeners already see the turn as occupied.
  Books().anyOpen = true;
  BeginOpen();
}

void DialogOpenClose::CancelWait() {
  waiting_.Stop();
  Books().openWaitList.Remove(this);
}

void DialogOpenClose::BeginOpen() {
  openStartEvent.Emit();
  AnimeFilter(true);
  if (flags_.autoRootControl) root_.SetActive(true);
  Play(DialogState::Open);
}

void DialogOpenClose::BeginClose() {
  closeStartEvent.Emit();
  AnimeFilter(true);
  Play(DialogState::Close);
}

void DialogOpenClose::Play(DialogState state) {
  state_ = state;
  isAnime_ = true;
  animator_.Play(ClipOf(state));
  ScrollActive(false);
}

void DialogOpenClose::EndEvent() {
  if (!isAnime_) return;

  // Kept aside because a listener may change `state_` under `forceChenge`. The rest is then left
  // to the end of the new clip; going on would unblock or hide the dialog in the middle of it.
  const DialogState ended = state_;
  if (ended == DialogState::Open) openEndEvent.Emit();
  if (ended == DialogState::Close) closeEndEvent.Emit();
  if (animator_.IsPlaying()) return;  // A listener has forced the next change.

  // Only a finished opening lifts the block. After closing it stays until the next opening has
  // ended.
  if (ended == DialogState::Open) AnimeFilter(false);
  if (ended == DialogState::Close) {
    if (flags_.autoRootControl) root_.SetActive(false);
    // Passes the turn on; the dialogs in the queue wait for this.
    if (flags_.waitOpen) Books().anyOpen = false;
  }
  isAnime_ = false;
  ScrollActive(true);
}

void DialogOpenClose::AnimeFilter(bool blocked) const { view_.Set("blocked", blocked); }

void DialogOpenClose::ScrollActive(bool active) const {
  if (!flags_.animationScrollViewsStop) return;
  // Looked up at each call, so scroll views added since the last animation are included.
  for (const ui::ScrollView& scrollView : ui::ScrollView::AllIn(view_)) {
    scrollView.SetScrollable(active);
  }
}

}  // namespace diraraz
