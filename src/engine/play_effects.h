// Carries out an accepted move: moves its cards, and turns the types of a play into changes of the
// field. Whose turn it is next, and who has gone out, is for the GM to say.
#pragma once

namespace diraraz {

class GM;
struct Command;
struct Player;

namespace GameUtil {

struct UpdateResult {
  // False, with nothing changed, for an answer that names cards not held or faces that there are
  // not, and for a move that has no place during play.
  bool success = false;
  bool laidOnField = false;
  // The seconds that showing the move takes beyond the usual.
  float serverEffectWait = 0;
};

// Called before the move is recorded. The cards of a play must be held.
UpdateResult CommandUpdate(GM& gm, Player& player, const Command& command);

}  // namespace GameUtil
}  // namespace diraraz
