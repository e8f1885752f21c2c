// Going out, the end of the round and the start of the next.
#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/dense_rank.h"
#include "engine/gm.h"
#include "engine/point_parameter.h"

namespace diraraz {
namespace {

// The blind cards, the discard pile, the field and the hands.
std::vector<int> GatherCards(const Board& board) {
  std::vector<int> cards;
  cards.reserve(kMaxCardNum);
  const auto gather = [&cards](const auto& ids) {
    for (const int id : ids) cards.push_back(id);
  };
  cards.insert(cards.end(), board.blindCard.begin(), board.blindCard.end());
  cards.insert(cards.end(), board.nagare.begin(), board.nagare.end());
  // With FinishCuts off, the play that ended the round can still lie on the field, so the field
  // has to be counted too.
  for (const Command& play : board.ba) gather(play.data);
  for (const Player& player : board.player) gather(player.hand);
  return cards;
}

}  // namespace

// Those whose hands are empty go out in the order of play, from the mover on.
bool GM::FinishEmptyHandsInSeatOrder(const Player& mover, const Command& move) {
  // A bomber's result is let through by the caller even when it has emptied no hand.
  if (std::ranges::none_of(Players().ById(), GoesOut)) return false;

  Seating& seats = Players();
  bool anybody = false;
  int seat = seats.SeatOf(mover.playerId);
  // Visits each seat once. The order decides the ranks, since each exit takes a job out of
  // `effect.rankJobs`. `GoesOut` is asked again at each seat because an earlier exit in this loop
  // may have forced that player out already.
  for (int i = 0; i < seats.size(); ++i, seat = seats.NextSeat(seat, effect.isReverse)) {
    Player& player = seats[seat];
    if (!GoesOut(player)) continue;
    GoOut(player, move);
    anybody = true;
  }
  return anybody;
}

// Ranks fill from both ends: a fair exit takes the first job left, a banned one the last. Only a
// new GreatMillionaire who did not hold that job before can set off a rise or a fall. A rise takes
// precedence; a GreatPoor with Rise off can still cause a fall.
void GM::GoOut(Player& player, const Command& move) {
  // A ban settled earlier by a bomber stands as stored; otherwise this move decides.
  const BanType ban =
      player.twelveBomberResultBan ? player.banType : GameUtil::BanCheck(*this, move, player);
  if (ban != BanType::None) AddOutPut(player.playerId, BoardEventType::Ban);
  SetFinish(player, ban == BanType::None ? effect.rankJobs.front() : effect.rankJobs.back(), ban);

  const bool usurps = player.nextJob == Job::GreatMillionaire && player.job != player.nextJob;
  if (!usurps) return;
  if (player.job == Job::GreatPoor && Values().IsOn(RuleType::Rise)) {
    TurnJobsOver(player);
  } else if (Values().IsOn(RuleType::Fall)) {
    DropGreatMillionaire(player);
  }
}

// The great poor is first out: the others follow at once, the poorest first.
void GM::TurnJobsOver(const Player& first) {
  using enum Job;
  AddOutPut(first.playerId, BoardEventType::Rise);
  // Each takes the front job in turn. With Millionaire, Commoner, Poor and GreatPoor left in that
  // order, the old Poor becomes Millionaire and the old GreatMillionaire becomes GreatPoor.
  for (const Job job : {Poor, Commoner, Millionaire, GreatMillionaire}) {
    Player* player = Players().WithJob(job);
    if (player && !player->IsFinished()) ForceOut(*player, effect.rankJobs.front());
  }
}

// The great millionaire is not first out, and so is last.
void GM::DropGreatMillionaire(const Player& first) {
  Player* fallen = Players().WithJob(Job::GreatMillionaire);
  // Somebody may hold no such job, or may have gone out before, for instance by a ban.
  if (!fallen || fallen->IsFinished()) return;
  AddOutPut(first.playerId, BoardEventType::Fall);
  ForceOut(*fallen, effect.rankJobs.back());
}

void GM::SetFinish(Player& player, Job job, BanType banType) {
  assert(!player.IsFinished());
  // Counted in `startRankJobs`, as `rankJobs` shrinks with each exit: a job at index 3 gives rank
  // 4 however many have been taken.
  const int rank = effect.startRankJobs.IndexOf(job) + 1;
  effect.rankJobs.Remove(job);
  player.jobRank = rank;
  player.nextJob = job;
  player.nextPoint =
      player.point + PointParameter::GetPoint(rank, RemainingCardCount(), player.job, job);
  player.banType = banType;

  // There is nothing left to give or to throw away, but a bomber's number is still to be named.
  player.effectWaitStack.RemoveAll(Player::EffectWait::SevenSendWait);
  player.effectWaitStack.RemoveAll(Player::EffectWait::TenThrowWait);
  AddOutPut(BoardEvent::Finish(player.playerId, job));
}

// The player's own cards still count towards the points, and are then discarded.
void GM::ForceOut(Player& player, Job job) {
  SetFinish(player, job);
  // Moved rather than copied, so that `GatherCards` finds each card once.
  for (const int id : player.hand) board.nagare.push_back(id);
  player.hand = {};
}

// Runs when fewer than two players are still to move. A player ranked here keeps the hand, which
// `GatherCards` later collects.
void GM::RoundEnd() {
  for (Player& player : Players()) {
    if (!player.IsFinished()) SetFinish(player, effect.rankJobs.front());
  }
  StateChenge(State::RoundEnd);
  // Must be set before the next round is built below, which yields nothing without it.
  roundEnd = true;
  gameEnd = gameEnd || FinalRound();
  AddOutPut(currentPlayer_, BoardEventType::RoundEnd);

  std::span<Player> players = Players().ById();
  AssignDenseRanks(players, &Player::nextPoint, &Player::pointRankAfter);
  if (board.round > 1 && !reproductionMode) missionManager.RankingMissionCount(Players());

  if (!MakesOutput()) return;
  auto data =
      std::make_shared<RoundEndData>(FinalRound(), std::nullopt, CreateReproductionKyokuInit());
  if (!data->shukyoku) data->nextKyokuInit = CreateNextRoundKyokuInit();
  NewRecord()->roundEndData = std::move(data);
}

std::vector<RoundEndPlayerData> GM::GetRoundEndPlayerData() const {
  std::vector<RoundEndPlayerData> rows;
  // The optionals read below are filled by `SetFinish` and `RoundEnd`, so they may be dereferenced
  // only from here on.
  if (!roundEnd || reproductionMode) return rows;
  for (int id = 0; id < PlayerCount(); ++id) {
    const Player& player = *GetPlayer(id);
    rows.push_back({.playerId = id,
                    .name = player.name,
                    .jobRank = *player.jobRank,
                    .beforeRank = *player.pointRankBefore,
                    .afterRank = *player.pointRankAfter,
                    .beforeJob = player.job,
                    .afterJob = *player.nextJob,
                    .beforePoint = player.point,
                    .afterPoint = *player.nextPoint});
  }
  return rows;
}

std::optional<KyokuInit> GM::CreateNextRoundKyokuInit() {
  if (!roundEnd) return std::nullopt;

  std::vector<int> cards = GatherCards(board);
  if (std::ssize(cards) != AllCardNum()) {
    Log(fmt::format("beforeNagare.Count{0} != AllCardNum{1}", cards.size(), AllCardNum()), true);
    return std::nullopt;
  }

  // No `reproductionData` is given, so the new record starts without stored moves.
  KyokuInit next = {.ruleSet = Rules(),
                    .round = board.round + 1,
                    .beforeNagare = std::move(cards),
                    .mission = missionList,
                    .missionManager = missionManager};
  next.player.reserve(PlayerCount());
  for (const Player& p : Players()) {
    // This round's results become the next one's starting job and points, and `afterOrder` its
    // starting order. The new seat and hand stay open.
    next.player.emplace_back(p.playerId, p.name, *p.nextJob, *p.nextPoint, p.afterOrder,
                             Player::kUnseated, std::nullopt);
  }
  return next;
}

}  // namespace diraraz
