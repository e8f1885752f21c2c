// Something for the table to show at a seat: one happening, or all the effects of one play.
#pragma once

#include "engine/board_event_type.h"
#include "engine/inline_list.h"
#include "engine/job.h"

namespace diraraz {

struct Command;
struct Effect;
struct Player;

using BoardEventTypes = InlineList<BoardEventType, 15>;

struct BoardEvent {
  // The event of going out with `job`.
  static BoardEvent Finish(int playerId, Job job);

  // The effects of a play, given the field as it was before the play.
  static BoardEventTypes UpdateCommandEvent(const Effect& before, const Command& move, bool isCut);

  // A player who has played the last card shows no skip.
  static void FinishIgnore(const Player& mover, BoardEventTypes& types);

  // Puts the effects in the order they are shown, which is that of their sort numbers.
  static void Sort(BoardEventTypes& types) {
    if (types.size() > 1) SortSeveral(types);
  }
  static int GetSortNumber(BoardEventType type, int defaultValue);

  // Out of line, since most plays have one effect or none.
  static void SortSeveral(BoardEventTypes& types);

  bool Has(BoardEventType wanted) const { return type.Contains(wanted); }
  bool operator==(const BoardEvent&) const = default;

  // A player id, unless the type's comment says otherwise.
  int value = 0;
  // In the order they are shown. A move without an effect still has its event, with no types.
  BoardEventTypes type;
};

}  // namespace diraraz
