/*
 * Writes and reads a dealt hand as one flag per card id, builds players, and checks a move against
 * the cards held. The length of the flag array is the deck size, so the reader needs no separate
 * count.
 */
#include "engine/player.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/record_codec.h"

namespace diraraz {

void StartHand::WriteTo(RecordWriter& writer) const {
  writer.WriteArrayHeader(deckSize);
  // The flag's position is the card id, so a card at or beyond `deckSize` is not written.
  for (int id = 0; id < deckSize; ++id) writer.WriteBool(cards.Contains(id));
}

// Starts from a fresh value because the loop only adds cards; earlier ones would otherwise stay.
void StartHand::ReadFrom(RecordReader& reader) {
  *this = {.deckSize = static_cast<int>(reader.ReadArrayHeader())};
  for (int id = 0; id < deckSize; ++id) {
    if (reader.ReadBool()) cards.Add(id);
  }
}

Player::Player(int playerId, std::string name, int startOrder)
    : Player(playerId, std::move(name), Job::Commoner, 0, startOrder, kUnseated, std::nullopt) {}

Player::Player(int playerId, std::string name, Job job, int point, int startOrder, int afterOrder,
               std::optional<StartHand> startHand)
    : name(std::move(name)),
      playerId(playerId),
      job(job),
      point(point),
      startHand(startHand),
      startOrder(startOrder),
      afterOrder(afterOrder) {}

bool Player::CommandHandCheck(const Command& command) const {
  // A move that names no cards passes, since `all_of` is true for an empty range.
  return std::all_of(command.data.begin(), command.data.end(),
                     [this](int id) { return hand.Contains(id); });
}

std::string Player::GetHandString() const {
  std::vector<std::string> cards;
  for (const int id : hand) cards.push_back(CardUtil::GetCardString(id));
  return fmt::format("{}", fmt::join(cards, ","));
}

std::string Player::ToString() const {
  return fmt::format("[name]{} [playerId]{} [afterOrder]{} [handString]{}", name, playerId,
                     afterOrder, GetHandString());
}

}  // namespace diraraz
