/*
 * Wires a panel of buttons to the computer player's searches and logs their answers. Each test
 * first asks UserOnTurn for the user's seat and gives up quietly without one, then reads the
 * position from the director's engine. Init has to come first, since it supplies the director and
 * loads the panel. The tests search within the button press, except that UniqueSearchTest may pass
 * work to a background task, whose answer returns through the main thread.
 */
#include "debug/ai/ai_debug_manager.h"

#include <numeric>
#include <stop_token>

#include <fmt/format.h>

#include "base/log.h"
#include "cpu/aic.h"
#include "cpu/decomposition.h"
#include "cpu/heuristic.h"
#include "cpu/monte_carlo.h"
#include "engine/gm.h"
#include "platform/scene/chance.h"
#include "platform/scene/main_thread.h"
#include "platform/scene/workers.h"
#include "table/diraraz_manager.h"
#include "table/seats/player_controller.h"

namespace diraraz {
namespace {

constexpr int kRepeatedRuns = 10;

AIParameter TestParameter() { return AIParameterTable::GetPamameter(AIDebugManager::kUseAiId); }

void LogMonteCarlo(const GM& gm, const std::vector<Command>& moves) {
  // Each call forks its own random source, so repeated runs on one position can differ.
  MonteCarlo search(gm, TableMode::PlayerId(), TestParameter(), Chance().Fork());
  // A default stop token can never ask for a stop, so the search runs to its end or to a failure.
  const AIResult result = search.SearchMonteCarlo(moves, std::stop_token());
  if (result.IsError()) {
    LogError("{}", result.error);
    return;
  }
  // The 0.0f keeps the sum a float; an int 0 would cut off the fraction at each step. Scores of
  // 1.5 and 2.5 are logged as a mean of 2, ahead of the full list.
  const float sum = std::accumulate(result.result.begin(), result.result.end(), 0.0f);
  const float mean = result.result.empty() ? 0 : sum / static_cast<float>(result.result.size());
  LogInfo("{}", mean);
  LogInfo("{}", result.ToString());
}

// Runs on the main thread, whether the search answered at once or from its worker; it uses nothing
// but the answer.
void LogChoice(const UniqueResult& result) {
  // Tested apart from the command, because an answer may carry both an error and a command, and
  // then both are logged.
  if (!result.error.empty()) LogError("{}", result.error);
  if (result.command) {
    LogInfo("{}", result.command->ToString());
  } else {
    LogError("uniqueResult.command == null");
  }
}

}  // namespace

AIDebugManager::AIDebugManager(ui::Node place) : place_(std::move(place)) {}

void AIDebugManager::Init(DirarazManager& director) {
  dirarazManager_ = &director;
  LoadView();
}

void AIDebugManager::LoadView() {
  // A later Init changes the director but keeps the panel; loading again would replace it and hide
  // it once more.
  if (view_) return;
  view_.emplace("debug/ai/AIDebug.qml", place_);
  view_->SetActive(false);
  view_->Button("monteCarlo").OnClick(*this, [this] { SearchMonteCarloTest(); });
  view_->Button("monteCarlo10").OnClick(*this, [this] { SearchMonteCarloTest10(); });
  view_->Button("isolated").OnClick(*this, [this] { IsolatedTest(); });
  view_->Button("heuristic").OnClick(*this, [this] { SearchHeuristicTest(); });
  view_->Button("shortestCmb").OnClick(*this, [this] { ShortestCmbSearchMainTest(); });
  view_->Button("unique").OnClick(*this, [this] { UniqueSearchTest(); });
}

void AIDebugManager::Toggle() const {
  if (view_) view_->SetActive(!view_->IsActive());
}

// A seat is returned only when the director is set and has an engine, so the tests use
// dirarazManager_ unchecked after it. The seat also has at least one move to offer.
const PlayerControllerBase* AIDebugManager::UserOnTurn() const {
  if (!dirarazManager_ || !dirarazManager_->HasEngine()) return nullptr;
  const PlayerController& user = dirarazManager_->ControlPlayer();
  if (!user.IsMyTurn() || user.CommandCandidate().empty()) return nullptr;
  return &user;
}

void AIDebugManager::SearchMonteCarloTest() const {
  if (const PlayerControllerBase* user = UserOnTurn()) {
    LogMonteCarlo(dirarazManager_->Engine(), user->CommandCandidate());
  }
}

void AIDebugManager::SearchMonteCarloTest10() const {
  if (const PlayerControllerBase* user = UserOnTurn()) {
    // The position stays the same between runs, so the spread of the logged means shows how much
    // the play-outs vary by chance.
    for (int run = 0; run < kRepeatedRuns; ++run) {
      LogMonteCarlo(dirarazManager_->Engine(), user->CommandCandidate());
    }
  }
}

void AIDebugManager::IsolatedTest() const {
  const PlayerControllerBase* user = UserOnTurn();
  if (!user) return;
  const GM& gm = dirarazManager_->Engine();
  std::vector<std::string> cards;
  for (const int id : GetIsolatedCardIds(gm, gm.GetPlayer(user->Id())->hand)) {
    cards.push_back(CardUtil::GetCardString(id));
  }
  LogInfo("{}", fmt::join(cards, ","));
}

void AIDebugManager::SearchHeuristicTest() const {
  const PlayerControllerBase* user = UserOnTurn();
  if (!user) return;
  const GM& gm = dirarazManager_->Engine();
  // The splits come from the whole hand as if it were leading, even when the candidates have to
  // follow. A candidate gains when one of those splits makes the same play, and loses for each
  // split that does not.
  const AIResult result =
      SearchHeuristic(gm, user->CommandCandidate(), ShortestCmbSearchMain(gm, user->Id()),
                      {.useCommand = gm.effect.FieldIsEmpty(), .combUp = true});
  if (result.IsError()) {
    LogError("{}", result.error);
  } else {
    LogInfo("{}", result.ToString());
  }
}

void AIDebugManager::ShortestCmbSearchMainTest() const {
  if (const PlayerControllerBase* user = UserOnTurn()) {
    LogInfo("{}", ShortestCmbSearchMain(dirarazManager_->Engine(), user->Id()).ToString());
  }
}

void AIDebugManager::UniqueSearchTest() const {
  const PlayerControllerBase* user = UserOnTurn();
  if (!user) return;
  const std::vector<Command> moves = user->CommandCandidate();
  const std::optional<CommandType> choice = AIC::IsUniqueType(moves);
  // Moves that call for no special choice end the test here, with nothing logged.
  if (!choice) return;

  const GM position = dirarazManager_->Engine();
  // Both search and position end with this method, while the task may still be running, so the
  // task must not refer to either.
  AIC search(position, TestParameter(), Chance().Fork(),
             [this](AIC::Task task) { RunInBackground(*this, std::move(task)); });
  search.UniqueSearch(TableMode::PlayerId(), moves, *choice, [](const UniqueResult& result) {
    // The result is copied into the posted call, since the reference need not outlive the
    // callback. Nothing of the inspector is captured, so the logging does not depend on it.
    MainThread::Post([result] { LogChoice(result); });
  });
}

}  // namespace diraraz
