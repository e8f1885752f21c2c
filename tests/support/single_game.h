// The whole app, driven from its title to the card table and through games there.
//
//   SingleGame game;
//   game.Start();
//   game.PlayRound();
//
// Whenever the table has caught up with the engine, the cards at its seats are checked against the
// engine's hands.
#pragma once

#include "support/driver.h"
#include "support/rounds.h"
#include "support/user_hand.h"
#include "table/game_root.h"

namespace diraraz {

class SingleGame {
 public:
  // Frames are this long, which keeps a whole game quick.
  static constexpr double kFrameLength = 0.1;

  // Ends on the title.
  explicit SingleGame(DriverOptions options = {});
  // Starts the app, and leaves the title and its pop-ups to the test.
  struct TitleAsItComes {};
  SingleGame(DriverOptions options, TitleAsItComes);

  // From the title to a table whose round is built: a new game with these changes to the rules, the
  // suspended game, or a round that is first made the suspended one.
  void Start(const HouseRules& changes = {});
  void Resume();
  void Resume(const KyokuInit& record);

  // Waits until another table has replaced the present one, and its fade is over.
  void WaitForNextTable();

  // Goes through the table's menu.
  void Choose(std::string_view entry);

  static DirarazManager& Director() { return GameRoot::Instance()->dirarazManager; }
  static GM& Engine() { return Director().Engine(); }
  UserHand User() { return {app, Director().ControlPlayer()}; }
  // How many cards in the other seats' hands show their faces.
  static int OthersFacesShown();

  void WaitForTurn();

  // At the user's next turn, plays exactly these cards; none is a pass.
  void Play(std::string_view cards);

  // Makes any move that the user is asked for until then.
  void PlayUntil(const std::function<bool()>& condition);
  void PlayRound();
  // Plays the rounds of the whole game, up to the last one's result.
  void PlayGame();

  // From the result of a round that is not the last to the next table.
  void NextRound();

  // From the result of the last round to the final result, past all that pops up over it.
  void ShowFinalResult();

  Driver app;

 private:
  void Watch(const std::function<bool()>& until);
};

}  // namespace diraraz
