/*
 * Decides among the offered plays by one of three ways. Search first computes the shortest splits
 * of the hand, then uses a heuristic before the endgame, chance for seats with randomSelect, and
 * play-outs for the others. The first two ways call finish before Search returns; the play-outs
 * hand it to the launcher inside a task.
 */
#include "cpu/aic.h"

#include <algorithm>

#include "cpu/heuristic.h"
#include "cpu/monte_carlo.h"
#include "engine/ban.h"

namespace diraraz {
namespace {

// With so many moves, only those of a shortest split are played out even when following.
constexpr std::size_t kManyCandidates = 26;
constexpr float kForbiddenFinishScore = -100;

// Edits the caller's list in place. A pair counts only if it cuts too, so a pair of another number
// leaves the single 8 alone.
void DropSingleEights(std::vector<Command>& commands) {
  const auto cutsAs = [](CommandType shape) {
    return [shape](const Command& move) {
      return move.type.ContainsAll({shape, CommandType::EightCuts});
    };
  };
  if (std::ranges::any_of(commands, cutsAs(CommandType::Pair))) {
    std::erase_if(commands, cutsAs(CommandType::One));
  }
}

// All of them when no split makes any.
std::vector<Command> ThoseInSplits(const std::vector<Command>& commands,
                                   const ShortestCmbResult& splits) {
  // The counts run parallel to commands, and zero means that no shortest split contains the move.
  const std::vector<int> uses = splits.CountUses(commands);
  std::vector<Command> kept;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    if (uses[i] > 0) kept.push_back(commands[i]);
  }
  return kept.empty() ? commands : kept;
}

}  // namespace

void AIC::Search(int playerId, std::vector<Command>& commands,
                 std::function<void(AIResult)> finish) {
  const ShortestCmbResult splits = ShortestCmbSearchMain(gm_, playerId);
  const bool leads = gm_.effect.FieldIsEmpty();
  // This runs before the branches, so whichever way is taken sees the shortened list.
  DropSingleEights(commands);

  if (!splits.IsLatterHalf(gm_.GetGameProgress())) {
    finish(SearchHeuristic(gm_, commands, splits, {.useCommand = leads, .combUp = true}));
  } else if (aiParameter_.randomSelect) {
    finish(ScoreByChance(playerId, commands));
  } else {
    // When following, 25 moves are all played out, while 26 are narrowed to those in the splits.
    const bool narrow = leads || commands.size() >= kManyCandidates;
    PlayOut(playerId, narrow ? ThoseInSplits(commands, splits) : commands, std::move(finish));
  }
}

// Any play goes before a pass, and the cards that nobody may go out on go before all others.
AIResult AIC::ScoreByChance(int playerId, const std::vector<Command>& commands) {
  AIResult banned;
  for (const Command& move : commands) {
    if (GameUtil::BanCheck(gm_, move, *gm_.GetPlayer(playerId)) == BanType::None) continue;
    banned.commands.push_back(move);
    banned.result.push_back(kForbiddenFinishScore);
  }
  // Returning the banned moves alone means that no other move can be picked, however wide the
  // seat's range is.
  if (!banned.commands.empty()) return banned;

  // One draw serves all plays, so they tie and keep their order. Being negative, it ranks them
  // before a pass, which scores 0.
  const auto score = static_cast<float>(-random_.Range(1, 10));
  const bool onlyPasses = std::ranges::all_of(commands, &Command::IsPass);
  AIResult scored{.commands = commands};
  for (const Command& move : commands) {
    scored.result.push_back(onlyPasses || !move.IsPass() ? score : 0);
  }
  return scored;
}

void AIC::PlayOut(int playerId, std::vector<Command> commands,
                  std::function<void(AIResult)> finish) {
  // The search is built here, on the calling thread, before the launcher receives the task. The
  // task gets its own forked generator and takes over the moves and the callback, so it does not
  // touch random_ later.
  launch_([search = MonteCarlo(gm_, playerId, aiParameter_, random_.Fork()),
           commands = std::move(commands),
           finish = std::move(finish)](const std::stop_token& stop) mutable {
    finish(search.SearchMonteCarlo(std::move(commands), stop));
  });
}

}  // namespace diraraz
