// The score event: the players of one group, ranked by the sum of their best games of the period.
// One group holds every player, beside the sample rivals of the content.
#pragma once

#include <optional>

#include "devserver/account.h"
#include "devserver/content.h"

namespace diraraz::devserver::score_event {

// The kind of reward paid in coins, as this server numbers the event's rewards.
inline constexpr int kCoinItem = 1;

// The games that count for a player.
inline constexpr std::size_t kCountedGames = 10;

// The running event, or nothing.
const GroupBattleData* Running(const Content& content);

// Keeps a finished game's points among the player's best, while an event runs.
void Book(const Content& content, Account& player, int points);

// The player's standing in the running event: nothing without one; no rows until the player has
// played the games that it asks for. Equal totals share their rank.
std::optional<GroupBattleInfo> StandingOf(const Content& content, const Account& player);

// The player's result in the previous event, whose group and reward table `previous` holds: the
// player's standing among that group, and the reward that the rank won. False, and `previous` as it
// was, for a player who did not play in it.
bool FillPreviousResult(const Content& content, const Account& player, GroupBattleData& previous);

// Pays the reward won in the previous event, number `previousEvent`, once: the lobby record that
// pays it carries it, and later ones leave it out.
void PayPreviousReward(Account& player, int previousEvent, GroupBattleData& previous);

}  // namespace diraraz::devserver::score_event
