/*
 * Runs the end of a round as one coroutine that fills `result_` step by step and opens the dialog
 * last, with whatever has come by then. Online, the room's answer arrives from outside in
 * `resultResponse`. The replies about coins and the score attack arrive through a `Pending` that
 * the callback shares with the waiting routine. Corrections come before the save and the reports,
 * so that the records count the corrected row.
 */
#include "table/director/round_end_sequence.h"

#include <fmt/core.h>

#include "base/string_format.h"
#include "economy/coins/video_manager.h"
#include "foundation/dialogs/loading.h"
#include "foundation/settings/card_design_manager.h"
#include "lobby/limit/limit_util.h"
#include "platform/scene/clock.h"
#include "records/record_ranking/record_ranking_manager.h"
#include "table/diraraz_manager.h"
#include "table/director/play_counters.h"
#include "table/extras/stamps/stamp_select_manager.h"
#include "table/online/online_game_manager.h"
#include "table/table_parts.h"

namespace diraraz {
namespace {

constexpr double kRoomResultTimeOut = 10;
constexpr double kReplyTimeOut = 2;

// The deadline is fixed when this is called, not when the wait begins, and it runs on unscaled
// time. Called at 100 with a limit of 10, the condition holds at 110 at the latest. It does not
// tell an arrival from a time-out, so the caller has to look for the answer itself.
Until ArrivesWithin(double realSeconds, std::function<bool()> hasArrived) {
  const double deadline = Time::Unscaled() + realSeconds;
  return Until([=] { return hasArrived() || Time::Unscaled() >= deadline; });
}

template <class T>
Routine ShowLoadingFor(Pending<T> reply) {
  Loading::Open();
  const Until answered = ArrivesWithin(kReplyTimeOut, [reply] { return reply.IsReady(); });
  co_await answered;
  Loading::Close();
}

// Every player has the same missions, so the first tells them all.
std::vector<MissionType> BonusMissions(const RoundResult& result) {
  // A blank response, or one whose counts do not match the rows in number, gives no missions. The
  // test for empty rows must also come before `front()`, which needs at least one.
  if (result.data.empty() || result.missionCount.size() != result.data.size()) return {};
  const auto counts = result.missionCount.find(result.data.front().playerId);
  if (counts == result.missionCount.end() || result.handCount.empty()) return {};

  std::vector<MissionType> missions;
  for (const auto& [mission, count] : counts->second) missions.push_back(mission);
  return missions;
}

}  // namespace

// Stores the counts in `result` before the missions are worked out, because `BonusMissions` reads
// them from there. The turns away are settled first, then the bonus is applied to the same rows.
void ApplyResultResponse(RoundResult& result, const ResultResponse& response) {
  std::vector<float> awayCounts = response.DisconnectHandCount;
  // `SetDisconnectRate` gets one count for each row. A list of another length is replaced as a
  // whole: with four rows, the empty list of a blank response becomes 0, 0, 0, 0.
  if (awayCounts.size() != result.data.size()) awayCounts.assign(result.data.size(), 0);
  RoundEndPlayerData::SetDisconnectRate(result.data, awayCounts);

  result.missionCount = response.MissionCount;
  result.handCount = response.HandCount;
  result.freeFriendStamp = response.FreeFriendStamp;
  // The list is set after every round, empty ones included, so the missions of an earlier game do
  // not linger.
  TableMode::SetMissionList(response.Shukyoku ? BonusMissions(result) : std::vector<MissionType>());
  if (TableMode::BonusMode()) {
    RoundEndPlayerData::MissionBonusPoint(result.data, result.missionCount, result.handCount);
  }
}

Routine RoundEndSequence::Run(bool reproduction) {
  const GM& gM = director_.Engine();
  result_.data = gM.GetRoundEndPlayerData();
  result_.isFinal = gM.FinalRound();
  result_.isEndless = director_.IsEndressMode();

  if (TableMode::OnlineMode()) {
    // The game is counted before the room's result is awaited, so it counts even if that result
    // does not come in time.
    if (gM.gameEnd && !reproduction) CountOnlineGame(roomType);
    if (!reproduction) StampSelectManager::SendStampSettingLog(gM.board.round);
    co_await AwaitRoomResult();
  }
  ApplyResultResponse(result_, resultResponse.value_or(ResultResponse()));
  // Comes before `Report`, which may wait for a server. If the app is closed during that wait, the
  // save already holds the next set of an endless game, or nothing for a finished one.
  UpdateSave();
  // The player's id serves as the index here, so the rows have to lie in the order of the ids.
  if (!reproduction) co_await Report(result_.data[TableMode::PlayerId()]);
  director_.Parts().results.dialogs.Open(result_);
}

Routine RoundEndSequence::AwaitRoomResult() {
  const auto online = OnlineGameManager::Instance();
  if (online) online->SetRoundEndFilter(true);
  const Until arrived =
      ArrivesWithin(kRoomResultTimeOut, [this] { return resultResponse.has_value(); });
  co_await arrived;
  // Lifted after a time-out too, so the filter does not outlast the wait.
  if (online) online->SetRoundEndFilter(false);
  if (const auto& game = OnlineGameManager::OnlineResult()) result_.getCoin = game->getCoin;
}

void RoundEndSequence::UpdateSave() const {
  if (!director_.IsGameEnd()) return;
  if (director_.IsEndressMode()) {
    director_.resumeSave.EndressGameEndSave();
  } else {
    director_.resumeSave.ForgetFinishedGame();
  }
}

// Counts the round locally before asking a server, so a missing reply costs only what the dialog
// would show of it. Single play counts each round and asks for coins at the end of the game; the
// score attack counts and posts only the finished game. The history log goes last, after any wait,
// and in any mode that has one.
Routine RoundEndSequence::Report(RoundEndPlayerData user) {
  const bool gameEnd = director_.IsGameEnd();
  if (TableMode::SingleMode()) {
    CountSingleRound(gameEnd, user);
    // The totals that go up already hold this game.
    if (gameEnd) RecordRankingManager::SetRecordRanking();
    RecordRankingManager::AddRecordRanking(gameEnd, user);
    CardDesignManager::CardDesignGuidanceFragCheck();
    if (gameEnd) co_await RequestCoins(user.afterRankDisconnect);
  } else if (TableMode::LimitMode() && gameEnd) {
    CountLimitGame();
    co_await PostLimitResult(user.afterPointDisconnect);
  }

  if (director_.historyLog) {
    director_.historyLog->SetRoundEndData(user);
    director_.historyLog->Send(TableMode::LimitMode());
  }
}

Routine RoundEndSequence::RequestCoins(int rank) {
  const Pending<int> coins;
  // The callback holds only its copy of `coins`, not this object. A reply after the time limit
  // therefore resolves a value that nobody reads, and `result_` stays as the dialog got it.
  VideoManager::GetCoin(director_, rank, VideoPlace::None,
                        [coins](const VideoJson& reply) { coins.Resolve(reply.getCoin); });
  co_await ShowLoadingFor(coins);
  if (coins.IsReady()) result_.getCoin = coins.Value();
}

Routine RoundEndSequence::PostLimitResult(int points) {
  using Answer = std::optional<LimitResultJson>;
  const Pending<Answer> answer;
  LimitUtil::LimitResult(director_, LimitUtil::EventId(), points,
                         StringFormat::Serialize(director_.Engine().Rules()),
                         [answer](Answer reply) { answer.Resolve(std::move(reply)); });
  co_await ShowLoadingFor(answer);
  // There are two ways to have no result: no reply in time leaves `limitResult` untouched, while
  // an empty reply is stored as empty.
  if (answer.IsReady()) result_.limitResult = answer.Value();
}

// Feeds made-up rows through the same `ApplyResultResponse` as a real round, so the bonus is
// worked out and not faked. The list of turns away is left empty and becomes zeros there.
void RoundEndSequence::DebugMasterBonusResult() {
  using enum MissionType;
  constexpr Job kJobs[] = {Job::GreatMillionaire, Job::Millionaire, Job::Poor, Job::GreatPoor};
  constexpr int kHandCount = 5;

  result_ = {};
  result_.limitResult.emplace();
  ResultResponse response;
  response.Shukyoku = true;
  for (int id = 0; id < std::ssize(kJobs); ++id) {
    RoundEndPlayerData& row = result_.data.emplace_back();
    row.playerId = id;
    row.name = fmt::format("id {}", id);
    row.jobRank = row.beforeRank = row.afterRank = id + 1;
    row.beforeJob = row.afterJob = kJobs[id];

    const auto place = static_cast<float>(row.jobRank);
    // The counts grow with the place, so that the rows differ: second place gets 6, 2 and 10,
    // fourth gets 12, 4 and 20.
    response.MissionCount[id] = {{Double, 3 * place}, {RankChange, place}, {Quick, 5 * place}};
    response.HandCount[id] = kHandCount;
  }
  ApplyResultResponse(result_, response);
  // This marks the running engine itself as ended, and the mark stays after the dialog is closed.
  director_.Engine().gameEnd = true;
  director_.Parts().results.dialogs.Open(result_);
}

}  // namespace diraraz
