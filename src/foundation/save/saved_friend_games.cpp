// The friend records are one text: games, newest first, each made of its date, the local player's
// index and a field for every player, which holds a name and points.

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "foundation/save/save_data.h"
#include "platform/scene/clock.h"
#include "platform/store/prefs.h"

namespace diraraz::SaveData {
namespace {

constexpr TextPref kFriendRecord{"FriendRecordSave"};

constexpr std::string_view kFriendSplitKey = "\u2187";   // Between games.
constexpr std::string_view kFriendSplitKey2 = "\u2182";  // Between a name and its points.
constexpr std::string_view kFriendSplitKey3 = "\u2188";  // Between the fields of a game.

enum Field { kDate, kMyIndex, kFirstPlayer };

// Other players choose their own names, which must not be able to break or forge a record.
std::string WithoutSeparators(std::string name) {
  for (const auto separator : {kFriendSplitKey, kFriendSplitKey2, kFriendSplitKey3}) {
    name = Replace(name, separator, "〓");
  }
  return name;
}

std::string FormatGame(const FriendGame& game) {
  std::vector<std::string> fields{game.date, std::to_string(game.myIndex)};
  for (const auto& [name, points] : game.players) {
    fields.push_back(fmt::format("{}{}{}", WithoutSeparators(name), kFriendSplitKey2, points));
  }
  return Join(fields, kFriendSplitKey3);
}

std::optional<FriendGame> ParseGame(std::string_view text) {
  const std::vector<std::string> fields = Split(text, kFriendSplitKey3);
  if (fields.size() <= kFirstPlayer) return std::nullopt;
  const std::optional<int> myIndex = ParseInt(fields[kMyIndex]);
  if (!myIndex) return std::nullopt;

  FriendGame game{fields[kDate], *myIndex, {}};
  for (std::size_t field = kFirstPlayer; field < fields.size(); ++field) {
    const std::vector<std::string> parts = Split(fields[field], kFriendSplitKey2);
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
      game.players.push_back({parts[i], ParseInt(parts[i + 1]).value_or(0)});
    }
  }
  return game;
}

std::vector<std::string> GameTexts() {
  const std::string text = FriendRecord();
  return text.empty() ? std::vector<std::string>() : Split(text, kFriendSplitKey);
}

void SetBadges(bool raised) {
  FriendRecordFooterFlag.Set(raised);
  FriendRecordTabFlag.Set(raised);
}

}  // namespace

void AddFriendRecord(int myIndex, const std::vector<FriendGame::Player>& nameAndPointList) {
  std::vector<std::string> games = GameTexts();
  if (std::ssize(games) >= kFriendRecordMax) games.pop_back();
  games.insert(games.begin(),
               FormatGame({Time::Now().Format("yyyy/MM/dd HH:mm"), myIndex, nameAndPointList}));
  kFriendRecord.Set(Join(games, kFriendSplitKey));
  SetBadges(true);
  Prefs::Flush();
  LogInfo("{}", FriendRecord());
}

std::vector<FriendGame> GetFriendRecord() {
  std::vector<FriendGame> games;
  for (const std::string& text : GameTexts()) {
    if (auto game = ParseGame(text)) games.push_back(std::move(*game));
  }
  return games;
}

std::string FriendRecord() { return kFriendRecord.Get(); }

void ResetFriendRecord(std::string_view text) {
  kFriendRecord.Set(text);
  SetBadges(false);
}

}  // namespace diraraz::SaveData
