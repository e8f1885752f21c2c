// Coins and the score attack.
#include <algorithm>

#include "devserver/call.h"

namespace diraraz::devserver {
namespace {

// Applies to the title video alone; the online videos are limited by counts.
constexpr int kVideoCoolDownMinutes = 30;

// Adds the coins and reports the new balance. With 0 coins it is a plain query, as GetMstCoin uses
// it.
VideoJson Pay(Call& call, int coins) {
  Account& player = call.Player();
  player.coin = SaturatingAdd(player.coin, coins);
  VideoJson reply;
  // Seconds until the next title video, 0 once that time has passed. A caller that moves nextVideo
  // must do so before this call, or the reply shows the old wait.
  reply.restTime = static_cast<float>(std::max(0.0, (player.nextVideo - call.now).TotalSeconds()));
  reply.coin = player.coin;
  reply.getCoin = coins;
  reply.mstVideoCoinDto = {call.content.titleVideo};
  return reply;
}

TblLimitRankingDto RankingRow(const Account& account) {
  return {account.number, account.user.name, account.games, account.bestScore};
}

// Stands for the caller in `GetLimitRankingRule`.
constexpr int kOwnUserId = -1;

// The reward of the player's rank in the event before, once: it is paid as it is announced.
void PayRankingReward(Call& call, int eventId, LimitRankingJson& reply) {
  // The caller must have set limitRankingReward and myRank. Events are paid in rising order: once
  // one is paid, neither it nor an earlier one pays again.
  Account& player = call.Player();
  if (reply.myRank <= 0 || player.limitRewardedEvent >= eventId) return;
  const auto& rewards = reply.limitRankingReward->rewardList;
  // Each row covers the ranks down to its own, so the list must rise by rank. With rows for 1, 3
  // and 10, rank 2 takes the row for 3, and rank 11 gets nothing and is not marked as paid.
  const auto reward = std::ranges::find_if(
      rewards, [&](const MstLimitRankingReward& row) { return reply.myRank <= row.rank; });
  if (reward == rewards.end()) return;
  player.limitRewardedEvent = eventId;
  player.coin = SaturatingAdd(player.coin, reward->reward_num);
  reply.limitRankingReward->reward = *reward;
}

// Counts the day of `now` among the player's login days, once. True when it had not been counted.
bool CountLoginDay(const Content& content, Account& player, DateTime now) {
  // GetLoginBonus and PayLoginBonus both come here, and whichever runs first counts the day.
  // Without a table no day is counted.
  if (content.loginBonuses.empty() || player.lastBonusDay == now.Date()) return false;
  player.lastBonusDay = now.Date();
  ++player.loginCount;
  return true;
}

// The table of days, the day that the login days have reached, and the balance.
CoinJson LoginBonusRecord(const Content& content, const Account& player) {
  const std::vector<LoginBonusDto>& table = content.loginBonuses;
  CoinJson record;
  record.loginBonusList = table;
  if (!table.empty() && player.loginCount > 0) {
    // The table starts over at its end: with 7 days, the 8th login gives index 7 % 7 = 0. The
    // check for a positive count keeps the index from going below zero.
    record.todayBonus = table[(player.loginCount - 1) % table.size()];
  }
  record.loginCount = player.loginCount;
  record.coin = player.coin;
  return record;
}

}  // namespace

// Counts the day and shows its bonus but pays no coins; those come from PayLoginBonus. The day is
// counted first so that the record shows today's bonus.
CoinJson GetLoginBonus(Call& call) {
  Account& player = call.Player();
  const bool granted = CountLoginDay(call.content, player, call.now);
  CoinJson reply = LoginBonusRecord(call.content, player);
  reply.isLoginBonus = granted;
  return reply;
}

// Keeps a paid day of its own, apart from the counted day, so that a GetLoginBonus call earlier in
// the day does not stop the payment.
std::optional<CoinJson> PayLoginBonus(const Content& content, Account& player, DateTime now) {
  if (player.lastOnlineBonusDay == now.Date()) return std::nullopt;
  CountLoginDay(content, player, now);
  CoinJson record = LoginBonusRecord(content, player);
  if (!record.todayBonus) return std::nullopt;
  player.lastOnlineBonusDay = now.Date();
  player.coin = SaturatingAdd(player.coin, record.todayBonus->volume);
  // The record was filled before the payment, so its balance has to be renewed.
  record.coin = player.coin;
  return record;
}

VideoJson GetMstCoin(Call& call) { return Pay(call, 0); }

VideoJson GetCoin(Call& call) {
  if (call.request.Number("video") == static_cast<int>(VideoPlace::Title)) {
    if (call.now < call.Player().nextVideo) throw Refusal("too soon after the last video");
    // Set before Pay, so the reply already reports the full wait of 1800 seconds.
    call.Player().nextVideo = call.now.AddMinutes(kVideoCoolDownMinutes);
    return Pay(call, call.content.titleVideo.volume);
  }
  const int rank = call.request.Number("rank");
  // Ranks count from 1: with four entries, 1 to 4 are accepted and read indexes 0 to 3.
  if (rank < 1 || rank > std::ssize(call.content.coinsByRank)) throw Refusal("no such rank");
  return Pay(call, call.content.coinsByRank[rank - 1]);
}

// The tier is that of the videos watched in all; the day's count starts again each day.
VideoJson GetOnlineVideoCoin(Call& call) {
  Account& player = call.Player();
  if (player.lastOnlineVideoDay != call.now.Date()) {
    player.lastOnlineVideoDay = call.now.Date();
    player.onlineVideoDailyCount = 0;
  }
  const OnlineJson& lobby = call.content.lobby;
  if (player.onlineVideoDailyCount >= lobby.onlineVideoDailyMax) throw Refusal("no more today");
  std::vector<OnlineJson::MstOnlineVideoDto> tiers = lobby.onlineVideoList;
  // Sorts a copy, as the search below needs rising limits and the content is left as it is.
  std::ranges::stable_sort(tiers, std::less(), &OnlineJson::MstOnlineVideoDto::max_count);
  // With limits 5 and 10, a player who has watched 4 gets the first tier, one who has watched 5
  // the second, and one who has watched 10 is refused.
  const auto tier = std::ranges::find_if(
      tiers, [&](const auto& row) { return player.onlineVideoCount < row.max_count; });
  if (tier == tiers.end()) throw Refusal("no more videos");
  // Both counts rise only after the refusals above, so a refused request uses up nothing.
  ++player.onlineVideoCount;
  ++player.onlineVideoDailyCount;
  return Pay(call, tier->volume);
}

// Pays the day's login bonus a second time.
VideoJson GetDailyVideoCoin(Call& call) {
  Account& player = call.Player();
  if (player.lastDoubledDay == call.now.Date()) throw Refusal("already paid today");
  const std::vector<LoginBonusDto>& table = call.content.loginBonuses;
  const auto bonus = std::ranges::find(table, call.request.Number("id"), &LoginBonusDto::id);
  if (bonus == table.end()) throw Refusal("no such bonus");
  // Marked once the bonus is found; an unknown id does not use up the day.
  player.lastDoubledDay = call.now.Date();
  return Pay(call, bonus->volume);
}

LimitJson GetLimit(Call& call) {
  LimitJson reply = call.content.scoreAttack;
  reply.coin = call.Player().coin;
  return reply;
}

LimitResultJson LimitResult(Call& call) {
  const int eventId = call.content.scoreAttack.eventId;
  if (call.request.Number("event_id") != eventId) return {};
  Account& player = call.Player();
  // The first result in a new event moves the last one's best score and rule to the previous
  // fields, where GetLimitRanking and GetLimitRankingRule look for them. An account without games
  // has nothing to move.
  if (player.limitEvent != eventId) {
    if (player.games > 0) {
      player.previousLimitEvent = player.limitEvent;
      player.previousBestScore = player.bestScore;
      player.previousBestRule = player.bestRule;
    }
    player.limitEvent = eventId;
    player.games = 0;
    player.bestScore = 0;
  }
  // Built before the new score is booked, so it carries the best so far: after 500, a score of 700
  // replies 500 and stores 700.
  const LimitResultJson reply{{}, /*success=*/1, player.bestScore};
  const int score = call.request.Number("tensu");
  // The first game counts whatever its score, as one below zero would not beat the reset best of
  // 0. It also replaces the rule left from the event before.
  if (++player.games == 1 || score > player.bestScore) {
    player.bestScore = score;
    player.bestRule = call.request.Text("rule");
  }
  return reply;
}

// The running event and the one before have rankings; the rewards are those of the event before.
LimitRankingJson GetLimitRanking(Call& call) {
  const int running = call.content.scoreAttack.eventId;
  const int eventId = call.request.Number("event_id");
  if (eventId <= 0 || (eventId != running && eventId != running - 1)) return {};

  LimitRankingJson reply;
  std::vector<TblLimitRankingDto>& rows = reply.rankingDtoList;
  for (const Account& account : call.accounts.All()) {
    // An account that has not played since the event before still has that result in its current
    // fields; one that has moved on has it in the previous fields, which keep no number of games,
    // hence the 1.
    if (account.games > 0 && account.limitEvent == eventId) {
      rows.push_back(RankingRow(account));
    } else if (account.previousLimitEvent == eventId) {
      rows.push_back({account.number, account.user.name, 1, account.previousBestScore});
    }
  }
  for (const ScoreAttackRival& rival : call.content.scoreAttackRivals) {
    const int points = eventId == running ? rival.points : rival.previousPoints;
    // A rival with 0 points did not take part.
    if (points != 0) rows.push_back({rival.userId, rival.name, 1, points});
  }
  // Equal scores keep the order of insertion, so accounts stand before rivals.
  std::ranges::stable_sort(rows, std::greater(), &TblLimitRankingDto::max_tensu);

  const auto own = std::ranges::find(rows, call.Player().number, &TblLimitRankingDto::user_id);
  if (own != rows.end()) {
    reply.myRankingDto = *own;
    reply.myRank = static_cast<int>(own - rows.begin()) + 1;
  }
  // Must follow the search for the caller's own row, since the payment depends on myRank.
  if (eventId == running - 1 && !call.content.scoreAttackRewards.empty()) {
    reply.limitRankingReward =
        MstLimitRankingRewardJson{.rewardList = call.content.scoreAttackRewards};
    PayRankingReward(call, eventId, reply);
  }
  return reply;
}

LimitRankingOneJson GetLimitRankingRule(Call& call) {
  const int userId = call.request.Number("user_id");
  for (const ScoreAttackRival& rival : call.content.scoreAttackRivals) {
    if (rival.userId == userId) return {{}, rival.rule};
  }
  const int number = userId == kOwnUserId ? call.Player().number : userId;
  const int eventId = call.request.Number("event_id");
  for (const Account& account : call.accounts.All()) {
    if (account.number != number) continue;
    // The previous rule applies only if the account has played a later event. Otherwise bestRule
    // still belongs to the last event it played.
    const bool before = account.previousLimitEvent > 0 && eventId == account.previousLimitEvent &&
                        eventId != account.limitEvent;
    return {{}, before ? account.previousBestRule : account.bestRule};
  }
  throw Refusal("no such player");
}

}  // namespace diraraz::devserver
