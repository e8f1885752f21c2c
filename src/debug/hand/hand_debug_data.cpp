/*
 * Converts the hand editor's grids and jobs to and from their stored texts, and works out the
 * start of a round from them. The readers are strict: one bad piece rejects the whole text, so a
 * caller gets either complete data or none. For a start, StartJobs settles the jobs and FillHands
 * completes the hands, and StartRecord then joins both with what the running game knows of its
 * players.
 */
#include "debug/hand/hand_debug_data.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/effect.h"
#include "engine/gm.h"

namespace diraraz::HandDebugData {
namespace {

constexpr std::string_view kSplitChar = ",";
constexpr std::string_view kDataSplitChar = "_";

// In the order of the enumeration.
constexpr std::array<std::string_view, 5> kJobNames = {"GreatPoor", "Poor", "Commoner",
                                                       "Millionaire", "GreatMillionaire"};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // tolower is undefined for negative values other than EOF, which a plain char may hold, hence
    // the casts.
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

std::optional<bool> ReadBool(std::string_view text) {
  const std::string_view value = Trim(text);
  if (EqualsIgnoringCase(value, "True")) return true;
  if (EqualsIgnoringCase(value, "False")) return false;
  return std::nullopt;
}

std::optional<Job> ReadJob(std::string_view text) {
  // The name is tried first and must match in case; only then is the piece read as a number, so
  // "Commoner" and "2" give the same job.
  const auto named = std::ranges::find(kJobNames, Trim(text));
  if (named != kJobNames.end()) return static_cast<Job>(named - kJobNames.begin());
  const std::optional<int> number = ParseInt(text);
  if (!number || !IsKnown(static_cast<Job>(*number))) return std::nullopt;
  return static_cast<Job>(*number);
}

}  // namespace

std::string WriteGrids(const std::vector<Hand>& grids, int deckSize) {
  std::vector<std::string> pieces;
  for (const Hand& grid : grids) {
    std::vector<std::string_view> values;
    // With a deck of 3, a grid holding cards 0 and 2 followed by an empty one gives
    // "True,False,True_False,False,False".
    for (int id = 0; id < deckSize; ++id) values.push_back(grid.Contains(id) ? "True" : "False");
    pieces.push_back(Join(values, kSplitChar));
  }
  return Join(pieces, kDataSplitChar);
}

std::optional<std::vector<Hand>> ReadGrids(std::string_view text, int deckSize) {
  if (text.empty()) return std::nullopt;
  std::vector<Hand> grids;
  for (const std::string& piece : Split(text, kDataSplitChar)) {
    const std::vector<std::string> values = Split(piece, kSplitChar);
    // This check comes before the loop because the loop indexes `values` by card id up to
    // `deckSize`.
    if (std::ssize(values) != deckSize) return std::nullopt;
    Hand& grid = grids.emplace_back();
    for (int id = 0; id < deckSize; ++id) {
      const std::optional<bool> placed = ReadBool(values[id]);
      if (!placed) return std::nullopt;
      if (*placed) grid.Add(id);
    }
  }
  return grids;
}

std::string WriteJobs(const std::vector<Job>& jobs) {
  std::vector<std::string_view> names;
  for (const Job job : jobs) names.push_back(JobName(job));
  return Join(names, kSplitChar);
}

std::optional<std::vector<Job>> ReadJobs(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::vector<Job> jobs;
  for (const std::string& piece : Split(text, kSplitChar)) {
    const std::optional<Job> job = ReadJob(piece);
    if (!job) return std::nullopt;
    jobs.push_back(*job);
  }
  return jobs;
}

std::string_view JobName(Job job) {
  // An unknown value is written as a commoner, which keeps the index inside the table.
  return IsKnown(job) ? kJobNames[static_cast<int>(job)]
                      : kJobNames[static_cast<int>(Job::Commoner)];
}

int Contain(const std::vector<Hand>& grids, int cardId) {
  for (int id = 0; id < std::ssize(grids); ++id) {
    if (grids[id].Contains(cardId)) return id;
  }
  return -1;
}

std::vector<Job> StartJobs(std::vector<Job> chosen, int round) {
  if (round == 1) return std::vector<Job>(chosen.size(), Job::Commoner);
  JobList pool = Effect::GetRankJob(static_cast<int>(chosen.size()));
  for (Job& job : chosen) {
    // Remove both tests and takes the job. If the pool held GreatPoor, Commoner and
    // GreatMillionaire, the choices Commoner, Commoner, GreatPoor would become Commoner,
    // GreatPoor, GreatMillionaire. Once the pool is empty, a choice stays as it is.
    if (pool.Remove(job) || pool.empty()) continue;
    job = pool.front();
    pool.Remove(job);
  }
  return chosen;
}

void FillHands(std::vector<Hand>& grids, const std::vector<int>& handSizes,
               const std::vector<int>& deck) {
  // One position in the deck serves all the players, so no card is offered twice. With sizes 2 and
  // 2, grids {5} and {}, and the deck 5, 1, 7, 3, card 5 is skipped, 1 goes to the first player,
  // and 7 and 3 to the second.
  auto next = deck.begin();
  for (int id = 0; id < std::ssize(grids); ++id) {
    // A grid already at or over its size is left alone, and one may stay short when the deck runs
    // out.
    while (grids[id].size() < handSizes.at(id) && next != deck.end()) {
      const int card = *next++;
      // All the grids are searched, later ones too, so that a card placed with a later player is
      // not dealt to an earlier one.
      if (Contain(grids, card) < 0) grids[id].Add(card);
    }
  }
}

KyokuInit StartRecord(const GM& running, const std::vector<Hand>& hands,
                      const std::vector<Job>& jobs, int round) {
  KyokuInit record;
  record.round = round;
  record.ruleSet = running.Rules();
  const int deckSize = running.AllCardNum();
  for (int id = 0; id < running.Rules().Get(RuleType::PlayerCount); ++id) {
    const Player* now = running.GetPlayer(id);
    // A missing player gets an empty name, no points and the id as start order. `hands` and `jobs`
    // need an entry for each player, or `at` throws.
    record.player.emplace_back(id, now ? now->name : std::string(), jobs.at(id),
                               now ? now->point : 0, now ? now->startOrder : id, Player::kUnseated,
                               StartHand{hands.at(id), deckSize});
  }
  return record;
}

}  // namespace diraraz::HandDebugData
