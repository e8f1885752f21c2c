/*
 * Rates each move by the average result of many random play-outs, lower being better.
 * SearchMonteCarlo runs Cycle for each move; Cycle restores the position and calls PlayOut, which
 * submits the move, redeals with HandRandomize and lets PickMove choose for whichever seat is on
 * turn until the player is done. The choices are read from gm.receiver, so it must match the hands
 * before PickMove runs. An exception from a play-out ends the whole search as one error result.
 */
#include "cpu/monte_carlo.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "cpu/decomposition.h"
#include "engine/choices.h"

namespace diraraz {
namespace {

constexpr int kForcedPassBonus = 100;
constexpr int kFollowBonus = 10;
constexpr float kPlayCountWeight = 0.01f;
// A hundred plays weigh as much as one place, and a thousand bonus points as much as one play, so
// the later terms mostly separate moves that are close on the earlier ones.
constexpr float kBonusWeight = 0.00001f;

template <class Wanted>
std::vector<Command> MovesWhere(const GM& gm, Wanted wanted) {
  std::vector<Command> moves;
  std::ranges::copy_if(gm.receiver, std::back_inserter(moves), wanted);
  return moves;
}

const Command& Mixer(const std::vector<Command>& commands, Random& random) {
  return random.Pick(commands);
}

// A play of one of the mover's shortest splits, or any play when there is no split.
Command PickPlay(const GM& gm, std::vector<Command> plays, Random& random) {
  const auto splits = ShortestCmbSearchMain(gm, gm.CurrentPlayer()->playerId, std::move(plays));
  if (splits.removeList.empty()) return Mixer(splits.commands, random);
  // Draws a split first and then one of its positions, so a play that many splits share comes up
  // more often.
  return splits.commands[random.Pick(random.Pick(splits.removeList))];
}

void Submit(GM& gm, const Command& move) {
  if (!gm.AddCommand(GameUtil::WildSymbolCheck(gm, move))) {
    throw std::runtime_error(fmt::format("!gM.AddCommand({})", move.ToString()));
  }
}

}  // namespace

MonteCarlo::MonteCarlo(const GM& gm, int playerId, const AIParameter& aiParameter, Random random)
    : position_(gm), playerId_(playerId), aiParameter_(aiParameter), random_(random) {
  position_.Mute();
  position_.EndSimulation();
}

AIResult MonteCarlo::SearchMonteCarlo(std::vector<Command> commands, const std::stop_token& stop) {
  if (commands.empty()) {
    return {.error = LocatedError("kyokuInit == null || aiParameter == null || commands == null || "
                                  "commands.Count <= 0")};
  }

  std::vector<float> scores(commands.size());
  const int count = static_cast<int>(commands.size());
  // Must be above 0, since Cycle divides its sums by it.
  const int countMax = aiParameter_.GetCycleCount(count, position_.GetGameProgress());
  try {
    // A lone move is not played out and keeps the score 0.
    for (int i = 0; count > 1 && i < count; ++i) scores[i] = Cycle(commands[i], countMax, stop);
  } catch (const std::exception& failure) {
    return {.error = LocatedError(fmt::format("!string.IsNullOrEmpty({})", failure.what()))};
  }
  return {.commands = std::move(commands), .result = std::move(scores)};
}

float MonteCarlo::Cycle(const Command& command, int countMax, const std::stop_token& stop) {
  Outcome total;
  GM gm = position_;
  for (int i = 0; i < countMax; ++i) {
    // Asked once per play-out, so a stop waits for the current one to end; the scores of moves
    // already finished are dropped too.
    if (stop.stop_requested()) throw std::runtime_error("stopped");
    gm = position_;  // Assigning reuses the buffers of the last play-out.
    gm.random = random_.Fork();
    const Outcome outcome = PlayOut(gm, command);
    total.place += outcome.place;
    total.playCount += outcome.playCount;
    total.bonus += outcome.bonus;
  }
  const auto mean = [&](int sum) { return static_cast<float>(sum) / static_cast<float>(countMax); };
  // Four play-outs with places 1, 2, 2 and 3 and six plays each give 2 + 0.01 * 6 = 2.06 before
  // the bonus.
  return mean(total.place) + kPlayCountWeight * mean(total.playCount) +
         kBonusWeight * mean(total.bonus);
}

MonteCarlo::Outcome MonteCarlo::PlayOut(GM& gm, const Command& command) {
  // Refers into gm, so it shows the hand and the rank as they change with each submitted move.
  const Player& own = *gm.GetPlayer(playerId_);
  if (own.IsFinished()) {
    throw std::runtime_error(fmt::format("gM.GetPlayer({0}).IsFinished", playerId_));
  }
  Submit(gm, command);
  HandRandomize(playerId_, gm);

  Outcome outcome;
  while (!own.IsFinished()) {
    const Command move = PickMove(gm, outcome);
    Submit(gm, move);
    outcome.playCount += !move.IsPass();
  }
  outcome.place = own.jobRank.value();
  // Whoever comes last is judged by the cards left over instead.
  if (outcome.place >= gm.PlayerCount()) outcome.playCount = own.hand.size();
  return outcome;
}

Command MonteCarlo::PickMove(const GM& gm, Outcome& outcome) {
  const std::vector<Command>& moves = gm.receiver;
  if (moves.empty()) throw std::runtime_error("gM.receiver.Count <= 0");
  const Player& mover = *gm.CurrentPlayer();
  // Bonus points raise the score and so count against the move: the player's own forced passes and
  // follows add, those of the other seats subtract.
  const int side = mover.playerId == playerId_ ? 1 : -1;

  if (moves.size() > 1 && std::ranges::all_of(moves, &Command::IsPass)) {
    outcome.bonus += side * kForcedPassBonus;
    return moves.front();
  }
  if (!gm.effect.FieldIsEmpty()) outcome.bonus += side * kFollowBonus;
  if (moves.size() == 1) return moves.front();

  const std::vector<Command> finishes = MovesWhere(gm, [&](const Command& move) {
    return move.IsPlay() && move.data.size() == mover.hand.size();
  });
  if (!finishes.empty()) return Mixer(finishes, random_);
  if (std::ranges::any_of(moves, &Command::ContainWildSymbol)) return Mixer(moves, random_);
  // At least one play is left here, since a list of passes alone has returned above. A seat with a
  // play to make can therefore pass only through the wild-symbol branch.
  return PickPlay(gm, MovesWhere(gm, [](const Command& move) { return !move.IsPass(); }), random_);
}

void HandRandomize(int playerId, GM& gM) {
  std::vector<int> pool = gM.board.blindCard;
  for (const Player& player : gM.Players()) {
    if (player.playerId != playerId) {
      pool.insert(pool.end(), player.hand.begin(), player.hand.end());
    }
  }
  // With 4 blind cards and hands of 3 and 5, the pool holds 12 cards and 8 are dealt. It contains
  // every hand that is refilled, so it does not run short.
  gM.random.Shuffle(pool);

  auto next = pool.begin();
  for (Player& player : gM.Players()) {
    if (player.playerId == playerId) continue;
    // Notes the size while emptying the hand; the loop below needs the old count to know when to
    // stop.
    const int size = std::exchange(player.hand, {}).size();
    while (player.hand.size() < size) player.hand.Add(*next++);
  }
  // The open moves still stem from the old hands, so they are rebuilt once all the hands are
  // complete.
  gM.SetupReceiver();
}

}  // namespace diraraz
