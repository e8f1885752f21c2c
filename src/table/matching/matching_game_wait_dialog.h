// What the card table shows of the wait for an online room: the start effect before the computer
// game, the seats taken, the rules of the room, a way to leave, and the message that ends the wait.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "lobby/rules/online_rule_manager.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"
#include "platform/ui/view.h"

namespace diraraz {

class MatchingGameWaitDialog : public Component {
 public:
  static constexpr const char* StateName = "Anime";

  // `place` is the item of the table that the view is put in.
  explicit MatchingGameWaitDialog(const ui::Node& place);
  ~MatchingGameWaitDialog() override;

  // Plays the start effect, and then `finish`, which starts the computer game. Outside the wait
  // `finish` runs at once.
  void StartAnime(std::function<void()> finish);
  void StartAnimeFinish();

  void Leave();
  void OnlineMatchingWaitComp();
  void OnlineMatchingWaitError(const std::string& errorText);
  void OnlineMatchingWaitMemberUpdate(const std::string& text);

  // The leave buttons have gone for the rest of the wait: the room is full, or the player has left.
  // The result dialogs' buttons follow the table's.
  Signal<> leaveButtonsHidden;

 private:
  struct View;

  void Awake() override;
  // Built at the first need: a table outside the wait never shows it.
  View& GetView();
  void ShowMessage(const std::string& text);
  void HideLeaveButtons();

  ui::Node place_;
  std::unique_ptr<View> view_;
  std::function<void()> startAction_;
};

}  // namespace diraraz
