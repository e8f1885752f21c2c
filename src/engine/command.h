// One move or choice of one player: a play, a pass, the answer to a 7, a 10 or a queen, or the
// cards handed over in the exchange. It is a small value that never allocates.
#pragma once

#include <string>

#include "base/record.h"
#include "engine/card.h"
#include "engine/command_type.h"
#include "engine/hand.h"

namespace diraraz {

// For each joker of a move, the id that it stands for.
using JokerTransform = InlineList<int, kMaxJokerCount, std::int8_t>;

struct Command {
  int playerId = 0;
  // The turn that the move belongs to. On any other turn it is refused.
  int turn = 0;
  // The cards. An offered choice has a `kWildSymbol` for each card still to be named, and the
  // answer to a bomber holds faces in place of ids.
  CardIds data;
  CommandTypes type;
  // Never stored or sent: the engine finds it again from the lawful moves.
  JokerTransform jokerTransform;

  bool Has(CommandType wanted) const { return type.Contains(wanted); }
  bool IsPass() const { return Has(CommandType::Pass); }
  // Lays cards on the field.
  bool IsPlay() const { return type.ContainsAny(kPushTypeArray); }
  bool IsRevolution() const { return type.ContainsAny(kRevolutionTypes); }

  bool ContainWildSymbol() const { return data.Contains(kWildSymbol); }
  // True for a move without cards too. A plain loop, since a move is too short to gain from the
  // unrolled search.
  bool IsAllWild() const {
    for (const int id : data) {
      if (id != kWildSymbol) return false;
    }
    return true;
  }
  bool RepeatsACard() const {
    for (int i = 1; i < data.size(); ++i) {
      if (data.IndexOf(data[i]) < i) return true;
    }
    return false;
  }

  Hand Cards() const { return Hand::From(data); }

  // The ids that the move counts as: its normal cards, then what its jokers stand for.
  CardIds GetFilterId() const;

  // Whether `received` is this offered move: the same player, turn, cards and types, in any order.
  // A wild symbol here matches any card there.
  bool ReceiverEqual(const Command& received) const;

  // For the log: "[playerId]2 [turn]12 " and then "[type]Pair [data]H8,J[jokerTransform]22".
  std::string ToString() const;
  std::string GetDataString() const;

  bool operator==(const Command&) const = default;

  void WriteTo(RecordWriter& writer) const;
  void ReadFrom(RecordReader& reader);
};

}  // namespace diraraz
