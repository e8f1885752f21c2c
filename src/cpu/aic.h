// One decision of a computer seat.
//
// Before the endgame every level scores its moves at a glance. In the endgame the upper levels play
// the round out on a worker, while the first level leaves it to chance. The live round is read on
// the calling thread only.
#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

#include "cpu/ai_result.h"

namespace diraraz {

class GM;
struct ShortestCmbResult;

class AIC {
 public:
  // Runs a task, as a rule on another thread. The task owns all that it uses, and ends early with
  // an error when it is asked to stop.
  using Task = std::function<void(std::stop_token)>;
  using Launcher = std::function<void(Task)>;

  AIC(const GM& gm, const AIParameter& aiParameter, Random random, Launcher launch)
      : gm_(gm), aiParameter_(aiParameter), random_(random), launch_(std::move(launch)) {}

  // The kind of choice that the offered moves ask for; nothing when they ask for a play.
  static std::optional<CommandType> IsUniqueType(const std::vector<Command>& commands);

  // Each search calls `finish` once: before it returns, or later from the launched task.

  // Scores the offered plays. It takes a single 8 off `commands` while a group of 8s can cut too.
  void Search(int playerId, std::vector<Command>& commands, std::function<void(AIResult)> finish);

  // Fills in a choice, always with as many cards or faces as it may.
  void UniqueSearch(int playerId, const std::vector<Command>& commands, CommandType type,
                    std::function<void(UniqueResult)> finish);

 private:
  AIResult ScoreByChance(int playerId, const std::vector<Command>& commands);
  void PlayOut(int playerId, std::vector<Command> commands, std::function<void(AIResult)> finish);
  void ChooseFromPool(const Command& choice, const std::vector<int>& dataCmb, int selectCount,
                      bool endgame, std::function<void(UniqueResult)> finish);

  const GM& gm_;
  AIParameter aiParameter_;
  Random random_;
  Launcher launch_;
};

}  // namespace diraraz
