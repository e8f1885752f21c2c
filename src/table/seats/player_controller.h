// The user's seat. It turns touches on the hand into a selection that always stays within the
// lawful moves, shows the buttons and prompts that go with it, and makes by itself the moves that
// leave no choice. The gestures are in player_controller_input.cpp.
#pragma once

#include <functional>

#include "engine/job.h"
#include "foundation/dialogs/question_dialog.h"
#include "platform/ui/keys.h"
#include "table/cards/card_container.h"
#include "table/seats/player_controller_base.h"
#include "table/seats/twelve_bomber/twelve_bomber_select_dialog.h"

namespace diraraz {

struct Prompt;

class PlayerController final : public PlayerControllerBase {
 public:
  // Narrows an offer, of which it is also told the turn.
  using CommandFilter = std::function<std::vector<Command>(std::vector<Command>, int turn)>;

  PlayerController(ui::View view, const ui::View& dialogs, SeatHost& host);

  bool IsUser() const override { return true; }
  void HandReset(bool playSe) override;
  void SetTurnEffect(bool act) override;
  void SetPassEffect(bool act) override;
  void SetSkipEffect(bool act) override;
  void SetTurnPositionChange(bool normal) override;
  void SetNextJobLogoObje(const ui::Node& logo) override;
  void SetCommand(std::vector<Command> commands) override;
  void Push() override;
  void Pass() override;
  bool AddCommand(const Command& command, bool sub) override;
  void CardChangeFinishAction() override;

  // Hides the note on why a player who has passed cannot play.
  void ResetPassInfo() const { View().Set("passInfo", ""); }

  // Whether the hand and the buttons answer. They do not while a move is on its way.
  bool TakesInput() const;

  // For the tutorials, and without effect elsewhere.
  void SetCommandFilter(CommandFilter filter) { commandFilter_ = std::move(filter); }
  void CardDragActive(bool act);

  // Online a move is only sent, and reaches the engine when the server has echoed it. A provisional
  // one (true) is what the server plays if the time runs out.
  Signal<Command, bool> actionSend;
  void OnlineReconnectAction();

 private:
  enum class HandState { Idle, PointerDown, IdleNonPush, IdlePush, Draging };

  // Where the gauge lies: with the seat, or beside the dialog that has the user's attention.
  enum class LifeTimeType { Normal, Notification, TwelveBomber };

  void OnPointerDown(Card& card, const ui::PointerEvent& event) override;
  void OnPointerEnter(Card& card, const ui::PointerEvent& event) override;
  void OnPointerUp(Card& card, const ui::PointerEvent& event) override;
  void OnDrag(Card& card, const ui::PointerEvent& event) override;
  void OnDrop();
  void OnEndDrag();
  void SelectCheck(const Card& card);
  void OnKey(ui::Key key);
  void MoveKeyFocus(int step);
  void StartKeyFocus();
  const Card* KeyFocusCard() const;

  void BeginTurnChoice();
  void BeginExchange();
  void Schedule(const Command& command, double seconds);
  void PlayAtRandom();
  bool MovesByItself() const;
  bool SelectionIsFixed() const;
  bool CheckAutoPass(Offer offer) const;
  bool PassRestriction() const;
  void SetPassInfo(std::string_view text, bool overWrite) const;
  void AskRevolution(const Command& revolution, const Command& plain);
  Job CurrentJob() const;

  void UpdateCover() override;
  void UpdateButtons();
  void HideButtons() const;
  void UpdateNotfication(int selectCardCount);
  void SetNotification(const Prompt& prompt);
  void ResetNotification();
  void UpdateLifeTimeObjes(LifeTimeType type) const;
  void TurnEndLayout();

  ui::Button resetButton_;
  ui::Button passButton_;
  ui::Button pushButton_;
  CardContainer cardContainer_;
  ui::Lazy<QuestionDialog> revolutionSelectDialog_;
  ui::Lazy<TwelveBomberSelectDialog> twelveBomberSelectDialog_;
  ui::Lazy<DialogOpenClose> cardChangeWaitDialog_;
  CommandFilter commandFilter_;
  Throttle subCommand_;
  RoutineHandle scheduled_;
  HandState handState_ = HandState::Idle;
  Vec2 pointerDownPosi_;
  // The card that the arrow keys reached last, or that a new turn set them on; it may have left the
  // hand. The turn is the last that did so.
  int keyFocusId_ = -1;
  int keyFocusTurn_ = -1;
  bool downCardSelectFrag_ = false;
  bool activeHandControl_ = true;
  bool cardDragActive_ = true;
  bool prompts_ = false;
};

}  // namespace diraraz
