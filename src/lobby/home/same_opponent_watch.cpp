/*
 * Compares the opponents of a game with those saved from the game before, and keeps the names and
 * the length of the run in SaveData between calls.
 */
#include "lobby/home/same_opponent_watch.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/outside_text.h"
#include "base/text.h"
#include "foundation/save/save_data.h"

namespace diraraz::SameOpponentWatch {

std::optional<Suspicion> Count(const std::vector<RoomMember>& members, const RoomMember& self,
                               int threshold) {
  if (threshold <= 0) return std::nullopt;
  std::vector<std::string> opponents;
  for (const RoomMember& member : members) {
    // The names are kept in the save, where a peer's text must not stay at any length.
    if (member.PlayerId != self.PlayerId && !member.Name.empty()) {
      opponents.push_back(BoundedText(member.Name, kNameLimit));
    }
  }
  const std::vector<std::string> previous = SaveData::LastOnlinePlayerName.Get();
  std::vector<std::string> shared;
  for (const std::string& name : opponents) {
    // Two opponents of the same name are listed once.
    if (std::ranges::find(previous, name) != previous.end() &&
        std::ranges::find(shared, name) == shared.end()) {
      shared.push_back(name);
    }
  }
  // Written only after the comparison, since it replaces the names just read.
  SaveData::LastOnlinePlayerName.Set(opponents);

  std::optional<Suspicion> suspicion;
  int counter = 0;
  // With a threshold of 3, a first game with A leaves 0, the next two with A give 1 and 2, and the
  // fourth reports 3 and starts again from 0. A game that shares nobody also sets 0.
  if (!shared.empty()) {
    counter = SaveData::CombinationCounter.Get() + 1;
    if (counter >= threshold) {
      suspicion = Suspicion{counter, std::move(shared)};
      counter = 0;
    }
  }
  SaveData::CombinationCounter.Set(counter);
  return suspicion;
}

std::string ReportText(const Suspicion& suspicion, std::string_view roomId) {
  return fmt::format("counter {} \nroomId {} \nnames {} \n", suspicion.counter, roomId,
                     Join(suspicion.sharedNames, ","));
}

}  // namespace diraraz::SameOpponentWatch
