// What the hand editor keeps and works out without a window: the cards placed with each player,
// their starting jobs, and the round-start record made from them.
//
// The stored texts come from earlier runs, perhaps at a table of another size: a text that does
// not read, or does not fit the table, counts as no data.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/hand.h"
#include "engine/job.h"
#include "engine/kyoku_init.h"

namespace diraraz {

class GM;
class Random;

namespace HandDebugData {

// One grid a player in id order, each a "True" or "False" for every card id of the deck, joined by
// ',' within a grid and by '_' between grids.
std::string WriteGrids(const std::vector<Hand>& grids, int deckSize);
// Nothing when the text is empty, does not read, or has a grid of another length than `deckSize`.
std::optional<std::vector<Hand>> ReadGrids(std::string_view text, int deckSize);

// The jobs' names in player id order, joined by ','.
std::string WriteJobs(const std::vector<Job>& jobs);
// A piece is a job's name or its number. Nothing when the text is empty or a piece is neither.
std::optional<std::vector<Job>> ReadJobs(std::string_view text);

std::string_view JobName(Job job);

// The lowest player id whose grid holds the card, or -1.
int Contain(const std::vector<Hand>& grids, int cardId);

// The jobs that the players start with. Round 1 makes everybody a commoner. Otherwise each player,
// in id order, keeps a job that the round still hands out, or takes the first that is left; so a
// later player may lose a job that was valid when an earlier one took it.
std::vector<Job> StartJobs(std::vector<Job> chosen, int round);

// Tops each grid up to the player's normal hand size with the deck's cards, in the deck's order,
// skipping those that some grid already holds.
void FillHands(std::vector<Hand>& grids, const std::vector<int>& handSizes,
               const std::vector<int>& deck);

// The round that deals the grids as the hands, with the given jobs, at the given round of the
// running game. Each player keeps name, points and start order; seats are chosen anew.
KyokuInit StartRecord(const GM& running, const std::vector<Hand>& hands,
                      const std::vector<Job>& jobs, int round);

}  // namespace HandDebugData
}  // namespace diraraz
