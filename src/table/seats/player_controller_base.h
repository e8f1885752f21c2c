// One seat of the table: its player's hand, name, rank and markers. The table addresses every seat
// through this type.
//
// A turn goes: `SetTurnEffect(true)`, `SetCommand` with the lawful moves (again for each choice
// that the move brings with it), one `AddCommand` by the seat itself, and `SetTurnEffect(false)`.
#pragma once

#include <optional>
#include <vector>

#include "engine/command.h"
#include "platform/scene/timers.h"
#include "table/cards/card.h"
#include "table/seats/player_online_info.h"
#include "table/seats/seat_host.h"
#include "table/seats/selection.h"
#include "table/seats/slot_manager.h"
#include "table/seats/stamp_receiver.h"
#include "table/seats/turn_position_change.h"

namespace diraraz {

struct Player;

class PlayerControllerBase : public CardOwner {
 public:
  // Binds the seat to a player. It is called again when the players change seats.
  virtual void SetUp(const Player& player);
  void SetNonActive() const { view_.SetActive(false); }

  int Id() const { return id_; }
  virtual bool IsUser() const { return false; }

  // A pivot at the middle of the name plate. Moving it moves the whole seat.
  const ui::View& View() const { return view_; }

  // The hand, always sorted. What leaves it stays where it is until it is given a new container.
  const CardList& Hand() const { return hand_; }
  Card* FindCard(int id) const;  // Null when it is not in the hand.
  void AddCard(const CardList& cards, bool se, bool select);
  CardList RemoveCard(const CardIds& ids, bool se);  // In the order of `ids`.
  CardList RemoveCardFromNumber(int number);         // By face, as `CardUtil::GetNum` gives it.
  CardList RemoveAll(bool se);
  CardList GetSelectCard() const;
  virtual void HandReset(bool playSe);

  // The markers.
  bool IsMyTurn() const { return isMyTurn_; }
  virtual void SetTurnEffect(bool act);
  virtual void SetPassEffect(bool act);
  virtual void SetSkipEffect(bool act);
  void EffectReset();

  // A seat that has passed hides its turn marker a moment later, unless it is the user's.
  virtual void PassOrSkipTurnHide() {}

  // Slides the hand forward for a turn, or back to rest.
  virtual void SetTurnPositionChange(bool normal);

  // Shows the logo of the rank that the player has gone out with, which may be an empty handle.
  // The seat has room for a logo of 120 x 60.
  virtual void SetNextJobLogoObje(const ui::Node& logo);
  bool FinishEffectEnd() const { return finishEffectEnd_; }

  // The lawful moves, until the turn marker goes off.
  virtual void SetCommand(std::vector<Command> commands);
  const std::vector<Command>& CommandCandidate() const { return commandCandidate_; }

  // The move that the selection stands for.
  std::optional<Command> GetPushCommand() const;
  void TwelveBomberNumberUpdate(const CardIds& numbers);
  virtual void Push();
  virtual void Pass();

  // `sub` marks a provisional move, which only an online table knows.
  virtual bool AddCommand(const Command& command, bool sub);

  virtual void CardChangeFinishAction() {}

  // Online.
  PlayerOnlineInfo& OnlineInfo() { return onlineInfo_; }
  const PlayerOnlineInfo& OnlineInfo() const { return onlineInfo_; }
  void SetUpdate(const RoomMember& member);
  virtual void SetStampMuteButton(bool /*act*/) {}
  // A stamp that the seat's player has sent, unless the user has muted the seat.
  void ReceiveStamp(int stampId);

 protected:
  PlayerControllerBase(ui::View view, SeatHost& host);

  SeatHost& Host() const { return host_; }
  // A developer may have every seat's cards shown.
  bool CardOpen() const;
  bool IsCurrentPlayer() const;
  diraraz::Hand SelectedIds() const;

  // Dims the cards that cannot join the selection.
  virtual void UpdateCover();
  void SelectRefresh(bool playSe);
  void UpdateHand(bool atOnce = false);
  void SetTurnMarker(bool on);
  // Whether some lawful move of this turn holds all of `cards`.
  bool IsPartOfMove(diraraz::Hand cards) const;

 private:
  void HandSort();
  void Release(const CardList& cards);
  bool OwesChoice() const;

  ui::View view_;
  SeatHost& host_;
  SlotManager slotManager_;
  TurnPositionChange turnPositionChange_;
  PlayerOnlineInfo onlineInfo_;
  StampReceiver stampReceiver_;
  Throttle userStateChenge_;
  CardList hand_;
  std::vector<Command> commandCandidate_;
  CardIds twelveBomberNumbers_;
  int id_ = -1;
  int roundHandCount_ = 0;  // The most cards that the hand has held.
  bool isMyTurn_ = false;
  bool finishEffectEnd_ = false;
};

}  // namespace diraraz
