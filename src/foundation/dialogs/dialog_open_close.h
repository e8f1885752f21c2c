// Opens and closes one dialog, whose view is a `DialogBase` of the kit or one of its frames.
//
//   explicit NewsDialog(ui::View view) : dialog_(view, {.waitOpen = true}) {
//     dialog_.CloseOn("close");
//     dialog_.closeEndEvent.Subscribe(*this, [this] { MarkAsRead(); });
//   }
//
// While a dialog animates it takes no input and drops every request, also one made from its own
// end event. Screens rely on that against double clicks.
//
// Dialogs that open by themselves are flagged `waitOpen`: they take turns, in the order in which
// they asked, and a gate holds them all back.
#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/routine.h"
#include "platform/scene/signal.h"
#include "platform/ui/view.h"

namespace diraraz {

enum class DialogState { Idle, Open, Close };

struct DialogFlags {
  bool allWait = false;                   // Is a gate, until `ReleaseGate` or its end.
  bool autoRootControl = true;            // Shows and hides the view's "root".
  bool animationScrollViewsStop = false;  // Freezes its scroll views while it animates.
  bool forceChenge = false;               // A request replaces a running animation.
  bool waitOpen = false;                  // Takes turns with the others so flagged.
  bool interrupt = false;                 // Joins their queue at the front.
};

class DialogOpenClose : public Owner {
 public:
  explicit DialogOpenClose(ui::View view, DialogFlags flags = {});

  void Open() { ChengeState(DialogState::Open); }
  void Close() { ChengeState(DialogState::Close); }

  // Any request cancels an opening that still waits for its turn.
  void ChengeState(DialogState state);

  DialogState State() const { return state_; }
  bool IsAnime() const { return isAnime_; }

  // From the start of the opening animation to the start of the closing one.
  bool IsOpen() const { return state_ == DialogState::Open; }

  // Whether the dialog is on screen, which it still is while it closes.
  bool IsActive() const { return root_.IsActive(); }
  // Whether an opening waits for the turn of the dialogs before it.
  bool IsWaiting() const { return waiting_.IsRunning(); }

  // Lets the named button close the dialog, and the back key too. Such a dialog must be modal.
  void CloseOn(std::string_view button);
  void CloseOnBackKey(bool closes = true);
  // The back key runs `action` in place of closing, for a dialog that may refuse to close.
  void CloseOnBackKey(std::function<void()> action);

  // Runs `action` whenever the dialog has closed, in place of the action given before. The
  // listeners of `closeEndEvent` stay.
  void SetCloseAction(std::function<void()> action);

  void ReleaseGate();

  // The back key: closes the dialog in front, if it allows that. False when none that does is open
  // or closing, which leaves the key to the scene.
  static bool CloseFrontmost();

  // Whether a `waitOpen` dialog is having its turn.
  static bool AnyOpen();

  // Forgets the turn and the queue. The root calls it at every change of scene.
  static void ResetOpenWait();

  Signal<> openStartEvent;
  Signal<> openEndEvent;
  Signal<> closeStartEvent;
  Signal<> closeEndEvent;

 private:
  Routine OpenInTurn();
  void CancelWait();
  void BeginOpen();
  void BeginClose();
  void Play(DialogState state);
  void EndEvent();
  void AnimeFilter(bool blocked) const;
  void ScrollActive(bool active) const;

  ui::View view_;
  ui::Node root_;
  ui::Animator animator_;
  DialogFlags flags_;
  DialogState state_ = DialogState::Idle;
  bool isAnime_ = false;
  RoutineHandle waiting_;
  Owner closeAction_;
  std::function<void()> backKeyAction_;
};

}  // namespace diraraz
