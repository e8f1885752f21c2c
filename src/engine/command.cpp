/*
 * Turns a move into its log text and its stored form, and compares a submitted move with an
 * offered one. What the jokers stand for shows in the log and counts in the filter ids, but is
 * neither stored nor compared.
 */
#include "engine/command.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "base/record_codec.h"

namespace diraraz {

CardIds Command::GetFilterId() const {
  CardIds ids;
  for (const int id : data) {
    if (!GameUtil::IsJoker(id)) ids.push_back(id);
  }
  ids.Append(jokerTransform);
  return ids;
}

// The test runs one way: a wild symbol in `received` does not match a card named here. An offer
// without types matches nothing.
bool Command::ReceiverEqual(const Command& received) const {
  if (data.size() != received.data.size() || type.size() != received.type.size()) return false;
  if (playerId != received.playerId || turn != received.turn) return false;
  for (const int id : data) {
    if (id != kWildSymbol && !received.data.Contains(id)) return false;
  }
  return !type.empty() && received.type.ContainsAll(type);
}

std::string Command::ToString() const {
  return fmt::format("[playerId]{} [turn]{} {}", playerId, turn, GetDataString());
}

std::string Command::GetDataString() const {
  std::vector<std::string> names;
  for (const CommandType each : type) names.push_back(diraraz::ToString(each));

  // Faces are printed as plain numbers, since `GetCardString` would read a face of 12 as the card
  // with id 12.
  const bool holdsFaces = Has(CommandType::TwelveBomberResult);
  std::vector<std::string> cards;
  for (const int id : data) {
    cards.push_back(holdsFaces ? std::to_string(id) : CardUtil::GetCardString(id));
  }

  std::string text = fmt::format("[type]{} [data]{}", fmt::join(names, ","), fmt::join(cards, ","));
  if (!jokerTransform.empty()) {
    text += fmt::format("[jokerTransform]{}", fmt::join(jokerTransform, ","));
  }
  return text;
}

void Command::WriteTo(RecordWriter& writer) const {
  EncodeFields(writer, playerId, turn, data, type);
}

// Fields are read in the order that `WriteTo` gives them.
void Command::ReadFrom(RecordReader& reader) {
  *this = {};
  // Read into a growing list first, so that the count can be checked before the fixed-size `data`
  // is filled.
  std::vector<int> ids;
  DecodeFields(reader, playerId, turn, ids, type);
  if (std::ssize(ids) > CardIds::kCapacity) throw DecodeError("a move has too many cards");
  // An id that is far from any card must not wrap round to one.
  for (const int id : ids) data.push_back(std::clamp<int>(id, INT8_MIN, INT8_MAX));
}

}  // namespace diraraz
