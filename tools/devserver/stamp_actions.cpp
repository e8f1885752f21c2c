// The stamp catalogue that every player is offered. Each category of condition is there, on both
// sides of id 33, where the counters change their version, and on both pages of the shop.
#include <algorithm>
#include <array>

#include "base/numbers.h"
#include "devserver/call.h"
#include "economy/missions/mission_card.h"
#include "economy/stamps/stamp_json.h"

namespace diraraz::devserver {
namespace {

constexpr int kStamps = 0;
constexpr int kEffects = 1;

struct Row {
  int id;
  int category;
  int need;
  int buy;
  int type = kStamps;
};

// Everybody's, then by condition. The last five are only ever given by missions.
constexpr std::array<Row, 58> kCatalogue = {{
    {1, -1, 0, 0},
    {2, -1, 0, 0},
    {3, -1, 0, 0},
    {4, -1, 0, 0},
    {5, -1, 0, 0},
    {6, -1, 0, 0},
    {34, -1, 0, 0},
    {35, -1, 0, 0},
    {36, -1, 0, 0},
    {7, 0, 0, 100},
    {8, 0, 0, 100},
    {9, 0, 0, 0},
    {10, 0, 0, 150},
    {11, 1, 3, 0},
    {12, 1, 10, 100},
    {13, 2, 3, 0},
    {14, 2, 10, 100},
    {15, 3, 3, 0},
    {16, 3, 10, 100},
    {17, 4, 5, 0},
    {18, 4, 10, 50},
    {19, 4, 20, 100},
    {20, 5, 3, 0},
    {21, 5, 12, 100},
    {22, 6, 1, 0},
    {23, 6, 5, 0},
    {24, 7, 3, 0},
    {25, 7, 7, 0},
    {26, 0, 0, 200},
    {27, 0, 0, 200},
    {28, 1, 5, 0},
    {29, 4, 3, 0},
    {30, 0, 0, 100},
    {31, 5, 5, 50},
    {32, 6, 3, 0},
    {33, 4, 8, 0},
    {37, 0, 0, 100},
    {38, 1, 20, 0},
    {39, 5, 10, 300},
    {40, 4, 15, 0},
    {41, 2, 5, 0},
    {42, 3, 5, 0},
    {43, 7, 14, 0},
    {44, 6, 10, 0},
    {45, 0, 0, 150, kEffects},
    {46, 4, 4, 0, kEffects},
    {47, 1, 8, 0, kEffects},
    {48, 5, 2, 100, kEffects},
    {49, 6, 2, 0, kEffects},
    {50, 7, 5, 0, kEffects},
    {51, 0, 0, 250, kEffects},
    {52, 3, 8, 100, kEffects},
    {53, 0, 0, 300, kEffects},
    {54, 8, 1, 0},
    {55, 8, 1, 0},
    {56, 8, 1, 0},
    {57, 8, 1, 0},
    {58, 8, 1, 0},
}};

void Own(Account& account, int id) {
  const auto word = static_cast<std::size_t>((id - 1) / 32);
  if (account.stampBits.size() <= word) account.stampBits.resize(word + 1);
  account.stampBits[word] |= static_cast<int>(1u << ((id - 1) % 32));
}

void Pay(Account& account, const MissionReward& reward) {
  if (reward.kind == RewardType::Stamp) return Own(account, reward.id);
  account.coin = SaturatingAdd(account.coin, reward.count);
}

}  // namespace

StampJson GetStampList(Call& call) {
  StampJson json;
  json.bitList = call.Player().stampBits;
  for (int order = 0; const Row& row : kCatalogue) {
    json.stampList.push_back({.id = row.id,
                              .sort_id = ++order,
                              .buy = row.buy,
                              .category = row.category,
                              .need = row.need,
                              ._type = row.type});
  }
  return json;
}

}  // namespace diraraz::devserver

namespace diraraz::devserver {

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
    Own(account, MissionCard::kBeginnerRewardStampId);
  }
  const auto rewards = MissionCard::Rewards();
  for (int line = account.bingoLinesPaid; line < *claim - 1; ++line) Pay(account, rewards[line]);
  account.bingoLinesPaid = std::max(account.bingoLinesPaid, *claim - 1);

  MissionBingoJson json;
  json.coin = account.coin;
  return json;
}

}  // namespace diraraz::devserver
