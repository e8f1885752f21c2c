/*
 * Prepares a recorded round for the table to replay. Reproduction takes the first line of a
 * report, stores a round in the save data, puts the moves still to come in the reserve queue and
 * then sets the mode and the user's seat. Read does the decoding and checking for all paths, and
 * Decode adds a log entry on failure. KyokuInitRename and RuleDiffToString are separate text
 * conversions that leave the save data and the queue alone.
 */
#include "debug/debug_reproduction.h"

#include <algorithm>
#include <vector>

#include "base/log.h"
#include "base/numbers.h"
#include "base/string_format.h"
#include "base/text.h"
#include "cpu/ai_parameter.h"
#include "foundation/rules/rule_catalogue.h"
#include "foundation/save/save_data.h"
#include "platform/scene/chance.h"
#include "session/table_mode.h"
#include "table/director/reserve_command_manager.h"

namespace diraraz {
namespace {

// Only this pair ends a line; a lone "\n" stays part of it.
constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kGuestName = "ゲスト";
constexpr int kRenamedLevel = 0;
constexpr int kRenamedPlayers = 4;

bool HasPlayer(const KyokuInit& record, int playerId) {
  return std::ranges::any_of(record.player,
                             [playerId](const Player& p) { return p.playerId == playerId; });
}

// Takes up to `count` of the last moves out of the record, and gives them oldest first.
std::vector<Command> TakeLastMoves(KyokuInit& record, int count) {
  std::vector<Command>& moves = record.reproductionData;
  // The sign is tested before the cast, which would turn a negative count into a huge one. Of ten
  // moves, a count of 3 takes the last three, 20 takes all ten, and 0 or less takes none.
  const std::size_t taken = count > 0 ? std::min(static_cast<std::size_t>(count), moves.size()) : 0;
  const auto first = moves.end() - static_cast<std::ptrdiff_t>(taken);
  // Copied out before the erase, which invalidates both iterators.
  std::vector<Command> queued(first, moves.end());
  moves.erase(first, moves.end());
  return queued;
}

// A seat that the record does not have would leave the table without a user.
int SeatOfUser(const std::optional<KyokuInit>& record, int playerId) {
  // Player 0 is accepted unchecked, even without a record. Any other id has to be in a record that
  // decoded, so an unreadable one also leads to seat 0.
  if (playerId == 0 || (record && HasPlayer(*record, playerId))) return playerId;
  LogError("The replay has no player {}; player 0 takes the seat", playerId);
  return 0;
}

// Gives a record only if it decodes and FindFault has no objection; otherwise the result is empty
// and `fault` says why. It logs nothing, so that each caller decides whether a failure is worth
// reporting.
std::optional<KyokuInit> Read(std::string_view text, std::string& fault) {
  try {
    std::optional<KyokuInit> record = StringFormat::Deserialize<KyokuInit>(text);
    if (!record) {
      fault = "it holds no round";
    } else if (const auto misfit = record->FindFault()) {
      fault = *misfit;
      record.reset();
    }
    return record;
  } catch (const DecodeError& error) {
    fault = error.what();
    return {};
  }
}

// Points into the catalogue rather than at a copy. If several packs hold the type, the first in
// pack order wins; null means that none does.
const RuleData* FindRule(RuleType type) {
  for (const RulePack& pack : RulePackList()) {
    const auto rule = std::ranges::find(pack.ruleDataArray, type, &RuleData::ruleType);
    if (rule != pack.ruleDataArray.end()) return &*rule;
  }
  return nullptr;
}

}  // namespace

std::string DebugReproduction::GetFirstRawData(std::string_view text) {
  // Without a line break, find gives npos and the whole text is kept. A text that starts with a
  // break gives an empty line, which Reproduction refuses.
  return std::string(text.substr(0, text.find(kLineBreak)));
}

std::optional<KyokuInit> DebugReproduction::Decode(std::string_view text) {
  std::string fault;
  std::optional<KyokuInit> record = Read(text, fault);
  if (!record) LogError("The replay is dropped: {}", fault);
  return record;
}

bool DebugReproduction::Reproduction(int type, std::string_view text, std::string_view heldBack,
                                     int playerId) {
  std::deque<Command>& queue = ReserveCommandManager::ReserveCommandList();
  // Cleared before any check, so even a refused call leaves no moves of an earlier replay waiting.
  queue.clear();
  const std::string line = GetFirstRawData(text);
  if (line.empty()) return false;

  std::optional<KyokuInit> record;
  switch (static_cast<Type>(type)) {
    case Type::Resume: {
      // The table judges the text itself, and starts afresh when it does not decode.
      SaveData::ReproductionLocalData.Set(line);
      std::string faultForTheTable;
      // Decoded here only to check the seat. A failure is not logged and does not stop the call;
      // the queue stays empty in either case.
      record = Read(line, faultForTheTable);
      break;
    }
    case Type::FromDeal:
    case Type::HoldBack: {
      // Stays empty for FromDeal, which then queues every move and saves a record with none. With
      // HoldBack and "3", a round of ten moves is saved with seven and queues the last three.
      std::optional<int> count;
      if (static_cast<Type>(type) == Type::HoldBack) {
        count = ParseInt(heldBack);
        if (!count) {
          LogError("!int.TryParse({}, out num)", heldBack);
          return false;
        }
      }
      record = Decode(line);
      if (!record) return false;
      const int all = static_cast<int>(record->reproductionData.size());
      const std::vector<Command> queued = TakeLastMoves(*record, count.value_or(all));
      queue.assign(queued.begin(), queued.end());
      // Saved after the moves were taken out, so the stored round ends where the queue begins;
      // saving it earlier would put the queued moves in both.
      SaveData::ReproductionLocalData.Set(StringFormat::Serialize(*record));
      break;
    }
    default:
      return false;
  }

  // Reached only on success: a refused call returns earlier and leaves the mode, the seat and the
  // saved text as they were.
  TableMode::SetMode(GameMode::CPU);
  TableMode::SetPlayerId(SeatOfUser(record, playerId));
  return true;
}

std::optional<std::string> DebugReproduction::KyokuInitRename(std::string_view text) {
  std::optional<KyokuInit> record = Decode(text);
  if (!record) return {};
  // Ids 0 to 3 must all be present before any name changes; a record that lacks one gives no
  // result.
  for (int id = 0; id < kRenamedPlayers; ++id) {
    if (!HasPlayer(*record, id)) {
      LogError("The replay has no player {} to rename", id);
      return {};
    }
  }
  const AIParameterTable names(Chance());
  for (Player& player : record->player) {
    // The names follow the player id and not the position in the record, so the order of the
    // players does not matter.
    player.name = player.playerId == 0 ? std::string(kGuestName)
                                       : names.GetAIName(kRenamedLevel, player.playerId);
  }
  return StringFormat::Serialize(*record);
}

// Turns a list such as "3:1,5:0" into one line per pair, with the rule's type and name and the
// chosen option. A list with one bad pair gives no result at all, rather than a partial one.
std::optional<std::string> DebugReproduction::RuleDiffToString(std::string_view ruleDiff) {
  if (ruleDiff.empty()) return {};
  std::vector<std::string> lines;
  for (const std::string& piece : Split(ruleDiff, ",")) {
    const std::vector<std::string> parts = Split(piece, ":");
    // Pieces without exactly one colon are skipped, such as the empty one that a trailing comma
    // may leave; only a pair that cannot be read or found fails the list.
    if (parts.size() != 2) continue;

    const std::optional<int> type = ParseInt(parts[0]);
    const std::optional<int> value = ParseInt(parts[1]);
    if (!type || !value) {
      LogError("The rule list holds {}, which is no type and value", piece);
      return {};
    }
    const RuleData* rule = FindRule(static_cast<RuleType>(*type));
    // An unknown rule gives a null option too, so the one test below covers both, and `rule` can
    // be used once it has passed.
    const RuleData::Data* option = rule ? rule->FindOption(*value) : nullptr;
    if (!option) {
      LogError("The rule catalogue has no option {} of the rule type {}", *value, *type);
      return {};
    }
    lines.push_back(fmt::format("{}({}) : {}", ToString(rule->ruleType), rule->name, option->name));
  }
  return Join(lines, "\n");
}

}  // namespace diraraz
