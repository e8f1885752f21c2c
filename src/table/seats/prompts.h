// What the user's seat says about the moves on offer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/job.h"
#include "table/seats/selection.h"

namespace diraraz {

struct Prompt {
  std::string title;
  std::string text;  // Rich text.
  int now = 0;
  int max = 0;
};

// Asks for the cards that a 7 gives away or a 10 throws away. Nothing for any other offer.
std::optional<Prompt> ChoicePrompt(Offer offer, int selectCardCount);

Prompt ExchangePrompt(Offer offer, Job job, int selectCardCount);

// A poor player whose best cards leave no choice.
inline bool IsForcedExchange(Offer offer, Job job) { return IsPoor(job) && offer.size() == 1; }

// The caption of the button that makes the move.
std::string_view PushCaption(const Command& move);

}  // namespace diraraz
