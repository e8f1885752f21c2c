// The seats with a real engine and as little of a table as moves cards between them.
#pragma once

#include <deque>

#include <gtest/gtest.h>

#include "engine/gm.h"
#include "foundation/dialogs/notification_dialog.h"
#include "support/rounds.h"
#include "support/user_hand.h"
#include "table/seats/seats.h"
#include "table/seats/twelve_bomber/twelve_bomber_result_dialog.h"

namespace diraraz {

// Stands in for the table as the host of the seats. Questions about the round go to the engine,
// some answers are fixed, and table effects that the seats ask for do nothing. Being a singleton,
// it can be found by SeatTest once the app has booted it.
class SeatBench final : public Component, public Singleton<SeatBench>, public SeatHost {
 public:
  SeatBench() : Singleton(this) {}

  void Deal(const KyokuInit& record);

  // Dereferences gm, so it needs a Deal first, as do IsRoundEnd and AddCommand.
  const GM& Engine() const override { return *gm; }
  bool AddCommand(const Command& command) override;
  bool TakesMoves() const override { return true; }
  bool IsSpeedUp() const override { return false; }
  bool IsRoundEnd() const override { return gm->roundEnd; }
  void PlaySeGame(Sound::Name) override {}
  NotificationDialog& Notification() override { return notification; }
  // A test sets offersNewDeal to make the button count as open; closing it clears the flag.
  bool IsMoreShuffleClosed() const override { return !offersNewDeal; }
  void CloseMoreShuffleButton() override { offersNewDeal = false; }
  void TurnChange(bool) override {}
  void UserTurnBegins() override {}
  void UpdateUndoButton() override {}
  void AlignField() override {}

  // Declared before the seats and dialogs, whose initialisers use it.
  ui::Screen view{"tests/table/seats/SeatBench.qml"};
  Seats seats{view, *this};
  NotificationDialog notification{view.Child("notification")};
  TwelveBomberResultDialog bomberResult{view.Child("bomberResult")};
  // Empty until Deal, which constructs the engine in place from the record.
  std::optional<GM> gm;
  std::vector<Command> userMoves;
  // Counts down by one with each refused move.
  int movesToRefuse = 0;
  bool offersNewDeal = false;

 private:
  void Update() override;
  void ShowMove(const Command& move);
  void ShowOffer(const std::vector<Command>& offer);
  void ShowEvent(const BoardEvent& event);
  PlayerControllerBase& SeatOf(int playerId);

  // A deque keeps the addresses of its elements when it grows at the end, and the seats are handed
  // pointers to these cards.
  std::deque<Card> cards_;
};

// The user is player 0. In a first round, whoever holds the 3 of diamonds leads.
struct BenchRound {
  std::vector<std::string_view> hands;
  HouseRules rules;       // All other house rules are off.
  std::vector<Job> jobs;  // With them the round opens with the exchange.
  std::string userName = "ゲスト";
};

class SeatTest : public testing::Test {
 protected:
  explicit SeatTest(WindowSize window = kPortraitWindow)
      : app({.boot = BootScene<SeatBench>, .window = window}) {}

  void Deal(const BenchRound& round);
  // Keeps the app running until the user's hand is asked for a move.
  void WaitForUser() {
    app.WaitUntil([this] { return hand.IsAsked(); });
  }

  static Hand Cards(std::string_view text);
  void TapCards(std::string_view text) const;
  Hand Uncovered() const;
  // Needs at least one recorded move of the user, as back() on an empty vector is undefined.
  Hand LastPlayed() const { return bench.userMoves.back().Cards(); }

  // Declared first because the members below depend on it: booting creates the bench, the bench
  // gives the user's seat, and the hand needs both app and seat.
  Driver app;
  SeatBench& bench = *SeatBench::Instance();
  PlayerController& user = bench.seats.User();
  UserHand hand{app, user};
};

}  // namespace diraraz
