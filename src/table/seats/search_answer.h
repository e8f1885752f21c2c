// What a computer seat takes from its search. Where the answer is late or of no use, each function
// logs why and gives nothing, and the seat moves at random.
#pragma once

#include <optional>

#include "cpu/ai_result.h"
#include "platform/scene/routine.h"
#include "table/seats/selection.h"

namespace diraraz {

// A choice is taken even if the search had something to complain of.
std::optional<Command> ChoiceOf(const Pending<UniqueResult>& answer);

// One of the scored plays, as good as the seat is strong, and only if it is on offer.
std::optional<Command> PlayOf(const Pending<AIResult>& answer, const AIParameter& parameter,
                              Offer offer);

}  // namespace diraraz
