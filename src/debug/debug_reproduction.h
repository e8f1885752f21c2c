// What the debug settings do with a pasted replay text: the start record of a round, with the
// moves made in it, in the text form that the table writes to its resume save and to a defect
// report. Such a text comes from a player's report, so it is read as any outside text is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/kyoku_init.h"

namespace diraraz {

class DebugReproduction {
 public:
  enum class Type {
    Resume,    // The text becomes the resume save as it stands: the table goes on after its moves.
    FromDeal,  // Every move is queued, and the table starts at the deal.
    HoldBack,  // The last moves are queued, and the table goes on after the others.
  };

  // The text up to its first "\r\n", or all of it.
  static std::string GetFirstRawData(std::string_view text);

  // Nothing, and the reason in the log, when the text does not decode or its record does not fit
  // its own rules.
  static std::optional<KyokuInit> Decode(std::string_view text);

  // Prepares the single-play table for the first line of `text`, with `playerId` as the user's
  // seat; `heldBack` is the number of moves to hold back. False, with the reason in the log, when
  // there is nothing to play. The queue of reserved moves is emptied in any case.
  static bool Reproduction(int type, std::string_view text, std::string_view heldBack,
                           int playerId);

  // The record of `text` with the user as "ゲスト" and the computer names of the weakest level
  // dealt anew, as a text again; nothing, and the reason in the log, when it does not fit.
  static std::optional<std::string> KyokuInitRename(std::string_view text);

  // "type:value,..." as one line per rule: "type(name) : option". Pieces without exactly one colon
  // are skipped; nothing, and the reason in the log, when a piece names no rule of the catalogue.
  static std::optional<std::string> RuleDiffToString(std::string_view ruleDiff);
};

}  // namespace diraraz
