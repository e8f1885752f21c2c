// Tells the attribution service of an install's milestones: opens, games played, places won online
// and grades reached. The counts and the record of what has been sent last across runs.
#pragma once

#include <span>
#include <string_view>

namespace diraraz::AdjustEventController {

struct EventToken {
  std::string_view eventName;
  std::string_view token;
};

std::span<const EventToken> Tokens();

// A name without a token is dropped, and stays unsent.
void SendEvent(std::string_view eventName, bool onceOnly);
bool GetSend(std::string_view eventName);

// Counts a finished single game, or an online one outside a friend room. `rank` is the player's
// final place, from 1.
void PlayCountUp(int rank, bool online);

// `grade` is the grade's index plus 1.
void SendGrade(int grade);

}  // namespace diraraz::AdjustEventController
