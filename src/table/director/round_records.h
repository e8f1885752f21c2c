// The start records that the table makes for itself, and the choice of the one that it plays.
#pragma once

#include <memory>
#include <optional>

#include "engine/kyoku_init.h"

namespace diraraz {

class GM;

// The engine of a new table, from the first of these that there is: the resume save, the record
// that the last table or the server left, a new game. A damaged record is logged and passed over,
// except online, where no round can take its place and the result is null.
std::unique_ptr<GM> BuildRound();

// The first round of a computer game under the chosen rules, with the seats drawn at random.
KyokuInit NewGame();

// What follows the last round of an endless game's set: the next round, with all points at 0.
// Nothing, and an error in the log, unless the round has ended in good order.
std::optional<KyokuInit> NextEndlessSet(GM& gM);

// The number of moves before the player's last play of cards; nothing if there has been none.
std::optional<int> LastPlayOf(const GM& gM, int playerId);

// The round from its start, each player holding the hand that was dealt to the next seat.
KyokuInit WithHandsPassedOn(const GM& gM);

}  // namespace diraraz
