// The stamp catalogue and its purchases.
#include <algorithm>
#include <cstdint>

#include "devserver/call.h"
#include "devserver/stamp_catalogue.h"

namespace diraraz::devserver {
namespace {

constexpr int kBitNum = 32;

// How a purchase went, as the app reads `result`.
constexpr int kBought = 1;
constexpr int kAlreadyOwned = 2;
constexpr int kTooFewCoins = 3;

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

}  // namespace diraraz::devserver
