// The resume save, through which a table is made to play a round that a test has written down.
#pragma once

#include "engine/test_round.h"

namespace diraraz {

void Suspend(const KyokuInit& record);
KyokuInit SuspendedRound();  // Throws if there is none.

// Makes the last lawful move, which is a pass only if there is nothing else, until the round ends.
void PlayOut(GM& gM);

}  // namespace diraraz
