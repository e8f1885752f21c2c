// A replay text pasted into the developers' settings, as it comes from a player's report, is either
// turned down or leaves the single-play table a round that it can go on with: the resume save
// replays, the moves held back follow it on the queue, and the round can then be played to its end.
// Renaming keeps the round as it was, and a rule list reads as lines or not at all.
//
// The first byte of an input chooses how the text is played: its lowest two bits the way (the
// fourth is none), the next three the user's seat, and the one above them that the rest is a
// record's bare bytes, which are packed into a text here, since few changes to a packed text
// survive unpacking. The second byte is the number of moves to hold back, as a signed number.
// Whatever follows is the text, and the rule list too.
#include <algorithm>

#include "base/string_format.h"
#include "base/text.h"
#include "debug/debug_reproduction.h"
#include "engine/random_game.h"
#include "foundation/save/save_data.h"
#include "fuzz/target.h"
#include "platform/scene/app_state.h"
#include "session/table_mode.h"
#include "table/director/reserve_command_manager.h"

namespace diraraz::fuzz {
namespace {

using Type = DebugReproduction::Type;

constexpr int kSeedGames = 12;
constexpr int kMostSeedMoves = 40;
constexpr unsigned char kBareBytes = 1 << 5;

struct Input {
  int type;
  int seat;
  std::string heldBack;
  std::string text;
};

Input Read(std::string_view input) {
  const auto head = static_cast<unsigned char>(input.front());
  const int heldBack = input.size() > 1 ? static_cast<signed char>(input[1]) : 0;
  const std::string_view rest = input.substr(std::min<std::size_t>(input.size(), 2));
  return {.type = head & 3,
          .seat = head >> 2 & 7,
          .heldBack = std::to_string(heldBack),
          .text = head & kBareBytes ? StringFormat::BytesToString(rest) : std::string(rest)};
}

std::string Head(Type type, int seat, bool bare) {
  return {static_cast<char>(static_cast<int>(type) | seat << 2 | (bare ? kBareBytes : 0)),
          static_cast<char>(seat)};
}

std::optional<KyokuInit> Decoded(std::string_view text) {
  try {
    return StringFormat::Deserialize<KyokuInit>(text);
  } catch (const DecodeError&) {
    return std::nullopt;
  }
}

bool HasSeat(const KyokuInit& record, int seat) {
  return std::ranges::any_of(record.player, [seat](const Player& p) { return p.playerId == seat; });
}

// Goes on as the table does: from the resume save unless it is damaged, then the queued moves as a
// developer feeds them one by one, a refused one dropped, and then to the end of the round.
void PlayOn(const KyokuInit& resumed) {
  std::optional<GM> built;
  try {
    built.emplace(resumed, Random(0));
  } catch (const DamagedRecord&) {
    return;
  }
  GM& gm = *built;
  if (!gm.Replay()) return;
  for (const Command& move : ReserveCommandManager::ReserveCommandList()) {
    if (gm.roundEnd) break;
    gm.AddCommand(move);
  }
  Random random(0);
  PlayRandomly(gm, random);
  Require(gm.roundEnd, "a round that replays can be played to its end");
}

void Play(const Input& input) {
  SaveData::ReproductionLocalData.Set("");
  const bool played =
      DebugReproduction::Reproduction(input.type, input.text, input.heldBack, input.seat);
  const std::deque<Command>& queue = ReserveCommandManager::ReserveCommandList();
  const std::string saved = SaveData::ReproductionLocalData.Get();
  if (!played) {
    Require(queue.empty(), "a text that is turned down leaves no move on the queue");
    Require(input.type == static_cast<int>(Type::Resume) || saved.empty(),
            "a text that is turned down is not stored");
    return;
  }

  const std::string line = DebugReproduction::GetFirstRawData(input.text);
  const std::optional<KyokuInit> pasted = Decoded(line);
  Require(TableMode::SingleMode(), "a replay is played alone");
  Require(TableMode::PlayerId() == 0 || (pasted && HasSeat(*pasted, TableMode::PlayerId())),
          "the user sits at a seat of the round");

  if (input.type == static_cast<int>(Type::Resume)) {
    Require(saved == line && queue.empty(), "a resumed text is stored as it stands");
  } else {
    const std::optional<KyokuInit> resumed = Decoded(saved);
    Require(pasted && resumed, "what is stored can be read");
    std::vector<Command> moves = resumed->reproductionData;
    moves.insert(moves.end(), queue.begin(), queue.end());
    Require(moves == pasted->reproductionData, "no move is lost or reordered");
  }
  if (const std::optional<KyokuInit> resumed = Decoded(saved)) PlayOn(*resumed);
}

void Rename(std::string_view text) {
  const std::optional<std::string> renamed = DebugReproduction::KyokuInitRename(text);
  if (!renamed) return;
  const std::optional<KyokuInit> before = Decoded(text);
  const std::optional<KyokuInit> after = Decoded(*renamed);
  Require(before && after, "a renamed round can be read");

  KyokuInit unnamed = *after;
  Require(unnamed.player.size() == before->player.size(), "no player comes or goes");
  for (std::size_t i = 0; i < unnamed.player.size(); ++i) {
    Require(!unnamed.player[i].name.empty(), "every player is named");
    unnamed.player[i].name = before->player[i].name;
  }
  // As bytes, so that a count that is no number equals itself.
  Require(ToBytes(unnamed) == ToBytes(*before), "renaming changes nothing but the names");
}

void ReadRules(std::string_view list) {
  const std::optional<std::string> lines = DebugReproduction::RuleDiffToString(list);
  if (!lines) return;
  Require(!list.empty(), "an empty list shows nothing");
  Require(Split(*lines, "\n").size() <= Split(list, ",").size(), "a piece makes at most a line");
}

std::string RuleList(const RuleSet& rules) {
  std::string list;
  for (int number = 0; number < static_cast<int>(RuleType::Max); ++number) {
    const auto type = static_cast<RuleType>(number);
    if (rules.Get(type) != RuleSet::GetDefault(type)) {
      list += fmt::format("{}:{},", number, rules.Get(type));
    }
  }
  return list;
}

}  // namespace

// Rounds under all sorts of rules, some undealt and some saved after a few moves, pasted in each
// way, and the lists of their rules.
std::vector<std::string> Seeds() {
  std::vector<std::string> seeds;
  for (int seed = 0; seed < kSeedGames; ++seed) {
    Random random(seed);
    KyokuInit record = RandomGame(random);
    if (seed % 4 != 0) record = SavedAfterRandomMoves(record, random, kMostSeedMoves);

    const auto type = static_cast<Type>(seed % 3);
    const int seat = seed % 5;
    const std::string tail = seed % 2 == 0 ? "\r\nthe rest" : "";
    seeds.push_back(Head(type, seat, false) + StringFormat::Serialize(record) + tail);
    seeds.push_back(Head(type, seat, true) + ToBytes(record));
    seeds.push_back(Head(Type::Resume, 0, false) + RuleList(*record.ruleSet));
  }
  ResetAppState();
  return seeds;
}

void Run(std::string_view input) {
  const Input read = Read(input);
  Play(read);
  Rename(DebugReproduction::GetFirstRawData(read.text));
  ReadRules(read.text);
  ResetAppState();
}

}  // namespace diraraz::fuzz
