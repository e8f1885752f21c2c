// Rounds written down for a test, and the resume save through which a table is made to play them.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/gm.h"

namespace diraraz {

using RuleChanges = std::vector<std::pair<RuleType, int>>;

// A first round with these hands, by player id and in seat order. The 3 of diamonds leads, or
// player 0 if nobody holds it.
KyokuInit RoundWith(const std::vector<std::string_view>& hands, const RuleChanges& changes = {});

// The engine of a record, at the first move that is still to be made.
GM Started(const KyokuInit& record);

// Makes the first lawful move of exactly these cards; none is a pass. Throws if there is no such.
void Move(GM& gM, std::string_view cards);

// Makes the last lawful move, which is a pass only if there is nothing else, until the round ends.
void PlayOut(GM& gM);

void Suspend(const KyokuInit& record);
KyokuInit SuspendedRound();  // Throws if there is none.

}  // namespace diraraz
