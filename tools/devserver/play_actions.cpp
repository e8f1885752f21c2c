// Coins and the score attack.
#include <algorithm>

#include "devserver/call.h"

namespace diraraz::devserver {
namespace {

constexpr int kVideoCoolDownMinutes = 30;

VideoJson Pay(Call& call, int coins) {
  Account& player = call.Player();
  player.coin = SaturatingAdd(player.coin, coins);
  VideoJson reply;
  reply.restTime = static_cast<float>(std::max(0.0, (player.nextVideo - call.now).TotalSeconds()));
  reply.coin = player.coin;
  reply.getCoin = coins;
  reply.mstVideoCoinDto = {call.content.titleVideo};
  return reply;
}

TblLimitRankingDto RankingRow(const Account& account) {
  return {account.number, account.user.name, account.games, account.bestScore};
}

}  // namespace

CoinJson GetLoginBonus(Call& call) {
  Account& player = call.Player();
  CoinJson reply;
  reply.isLoginBonus = player.lastBonusDay != call.now.Date();
  if (reply.isLoginBonus) {
    player.lastBonusDay = call.now.Date();
    const std::vector<LoginBonusDto>& table = call.content.loginBonuses;
    reply.todayBonus = table[player.loginCount++ % table.size()];
    Pay(call, reply.todayBonus->volume);
  }
  reply.loginBonusList = call.content.loginBonuses;
  reply.loginCount = player.loginCount;
  reply.coin = player.coin;
  return reply;
}

VideoJson GetMstCoin(Call& call) { return Pay(call, 0); }

VideoJson GetCoin(Call& call) {
  if (call.request.Number("video") == static_cast<int>(VideoPlace::Title)) {
    if (call.now < call.Player().nextVideo) throw Refusal("too soon after the last video");
    call.Player().nextVideo = call.now.AddMinutes(kVideoCoolDownMinutes);
    return Pay(call, call.content.titleVideo.volume);
  }
  const int rank = call.request.Number("rank");
  if (rank < 1 || rank > std::ssize(call.content.coinsByRank)) throw Refusal("no such rank");
  return Pay(call, call.content.coinsByRank[rank - 1]);
}

// Pays the day's login bonus a second time.
VideoJson GetDailyVideoCoin(Call& call) {
  Account& player = call.Player();
  if (player.lastDoubledDay == call.now.Date()) throw Refusal("already paid today");
  const std::vector<LoginBonusDto>& table = call.content.loginBonuses;
  const auto bonus = std::ranges::find(table, call.request.Number("id"), &LoginBonusDto::id);
  if (bonus == table.end()) throw Refusal("no such bonus");
  player.lastDoubledDay = call.now.Date();
  return Pay(call, bonus->volume);
}

LimitJson GetLimit(Call& call) {
  LimitJson reply = call.content.scoreAttack;
  reply.coin = call.Player().coin;
  return reply;
}

LimitResultJson LimitResult(Call& call) {
  if (call.request.Number("event_id") != call.content.scoreAttack.eventId) return {};
  Account& player = call.Player();
  const LimitResultJson reply{{}, /*success=*/1, player.bestScore};
  const int score = call.request.Number("tensu");
  if (++player.games == 1 || score > player.bestScore) {
    player.bestScore = score;
    player.bestRule = call.request.Text("rule");
  }
  return reply;
}

LimitRankingJson GetLimitRanking(Call& call) {
  if (call.request.Number("event_id") != call.content.scoreAttack.eventId) return {};
  LimitRankingJson reply;
  std::vector<TblLimitRankingDto>& rows = reply.rankingDtoList;
  for (const Account& account : call.accounts.All()) {
    if (account.games > 0) rows.push_back(RankingRow(account));
  }
  std::ranges::stable_sort(rows, std::greater(), &TblLimitRankingDto::max_tensu);

  const auto own = std::ranges::find(rows, call.Player().number, &TblLimitRankingDto::user_id);
  if (own != rows.end()) {
    reply.myRankingDto = *own;
    reply.myRank = static_cast<int>(own - rows.begin()) + 1;
  }
  return reply;
}

LimitRankingOneJson GetLimitRankingRule(Call& call) {
  for (const Account& account : call.accounts.All()) {
    if (account.number == call.request.Number("user_id")) return {{}, account.bestRule};
  }
  throw Refusal("no such player");
}

}  // namespace diraraz::devserver
