// The stamp catalogue and its purchases.
#include <algorithm>
#include <cstdint>

#include "base/numbers.h"
#include "devserver/call.h"
#include "devserver/stamp_catalogue.h"
#include "economy/missions/mission_card.h"

namespace diraraz::devserver {
namespace {

constexpr int kBitNum = 32;

// How a purchase went, as the app reads `result`.
constexpr int kBought = 1;
constexpr int kAlreadyOwned = 2;
constexpr int kTooFewCoins = 3;

void Pay(Account& account, const MissionReward& reward) {
  if (reward.kind == RewardType::Stamp) {
    GrantStamp(account, reward.id);
    return;
  }
  account.coin = SaturatingAdd(account.coin, reward.count);
}

StampJson Refused(int result, std::string error) {
  StampJson reply;
  reply.error = std::move(error);
  reply.result = result;
  return reply;
}

}  // namespace

const StampRow* FindStamp(int id) {
  const auto row = std::ranges::find(kStampCatalogue, id, &StampRow::id);
  return row == kStampCatalogue.end() ? nullptr : &*row;
}

bool OwnsStamp(const Account& account, int id) {
  if (id < 1) return false;
  const auto index = static_cast<std::size_t>((id - 1) / kBitNum);
  if (index >= account.stampWords.size()) return false;
  return (static_cast<std::uint32_t>(account.stampWords[index]) >> ((id - 1) % kBitNum) & 1) != 0;
}

bool GrantStamp(Account& account, int id) {
  if (!FindStamp(id)) return false;
  const auto index = static_cast<std::size_t>((id - 1) / kBitNum);
  if (account.stampWords.size() <= index) account.stampWords.resize(index + 1);
  const std::uint32_t word = static_cast<std::uint32_t>(account.stampWords[index]) |
                             std::uint32_t{1} << ((id - 1) % kBitNum);
  account.stampWords[index] = static_cast<int>(word);
  return true;
}

StampJson GetStampList(Call& call) {
  StampJson json;
  json.bitList = call.Player().stampWords;
  for (int order = 0; const StampRow& row : kStampCatalogue) {
    json.stampList.push_back({.id = row.id,
                              .sort_id = ++order,
                              .buy = row.buy,
                              .category = row.category,
                              .need = row.need,
                              ._type = row.type});
  }
  return json;
}

// The server keeps no unlock counters: those are the app's, which offers only what they open.
StampJson BuyStamp(Call& call) {
  Account& player = call.Player();
  const StampRow* row = FindStamp(call.request.Number("mst_id"));
  if (!row) throw Refusal("no such stamp");
  if (row->category == StampRow::kEverybodys || OwnsStamp(player, row->id)) {
    return Refused(kAlreadyOwned, "既に購入済みです。");
  }
  const int price = std::max(row->buy, 0);
  if (player.coin < price) return Refused(kTooFewCoins, "コインが足りません。");
  player.coin -= price;
  GrantStamp(player, row->id);
  StampJson reply;
  reply.bitList = player.stampWords;
  reply.result = kBought;
  return reply;
}

// The server keeps no count of the clears that cards report.
Done MissionClear(Call& call) {
  call.Player();
  if (!ParseInt(call.request.Text("mission_type"))) throw Refusal("mission_type");
  return {};
}

// 1 claims the beginner card's reward, n + 1 those of a bingo card with n complete lines. Each
// reward is paid once; a claim made again succeeds and pays nothing.
MissionBingoJson MissionBingo(Call& call) {
  Account& account = call.Player();
  const auto claim = ParseInt(call.request.Text("mission_bingo"));
  if (!claim || *claim < 1 || *claim > MissionCard::kMaxLine + 1) throw Refusal("mission_bingo");

  if (*claim == 1 && !account.beginnerRewardPaid) {
    account.beginnerRewardPaid = true;
    GrantStamp(account, MissionCard::BeginnerMissionRewardStampId);
  }
  const auto rewards = MissionCard::Rewards();
  for (int line = account.bingoLinesPaid; line < *claim - 1; ++line) Pay(account, rewards[line]);
  account.bingoLinesPaid = std::max(account.bingoLinesPaid, *claim - 1);

  MissionBingoJson json;
  json.coin = account.coin;
  return json;
}

}  // namespace diraraz::devserver
