/*
 * Answers the turns that ask for cards or faces instead of a play. UniqueSearch works out how many
 * to choose, ranks what the seat would rather part with, and cuts the ranking to a small pool. An
 * exchange takes the top of its ranking directly; the other kinds go through ChooseFromPool, which
 * plays out several combinations in the endgame. Problems are reported through finish as an error
 * text, so the callback runs in those cases too.
 */
#include <algorithm>

#include <fmt/core.h>

#include "cpu/aic.h"
#include "cpu/choice_ranking.h"
#include "engine/combination.h"
#include "engine/gm.h"

namespace diraraz {
namespace {

using enum CommandType;

// IsUniqueType looks for these, and UniqueSearch refuses a type outside them.
constexpr CommandTypes kChoiceTypes = {CardChenge, SevenSendResult, TenThrowResult,
                                       TwelveBomberResult};
// Bounds the play-outs: three out of a pool of eight already make 56 combinations, of which 15 are
// tried.
constexpr std::size_t kMostCombinations = 15;

UniqueResult Failure(std::string error) { return {.error = std::move(error)}; }

int SizeOf(const Command& move) { return move.data.size(); }

template <class Ids>
Command FilledWith(Command choice, const Ids& ids) {
  choice.data = CardIds::From(ids);
  return choice;
}

// The most that may be chosen, less one where giving every card away is a forbidden finish.
int SelectCount(const GM& gm, const Player& player, const std::vector<Command>& commands,
                CommandType type) {
  // minmax needs at least one element. UniqueSearch has already returned for an empty list by the
  // time it calls this.
  const auto [fewest, most] = std::ranges::minmax(commands, {}, SizeOf);
  const RuleSet& rules = gm.Rules();
  const bool forbidden = rules.IsOn(RuleType::BanMaster) &&
                         ((type == TenThrowResult && rules.IsOn(RuleType::BanTenThrow)) ||
                          (type == SevenSendResult && rules.IsOn(RuleType::BanSevenSend)));
  const int allButOne = player.hand.size() - 1;
  // With three cards in hand and offers of one to three, a forbidden finish lowers the count from
  // 3 to 2. With a single card and a minimum of one, nothing smaller is on offer, so the most
  // stays.
  return forbidden && allButOne >= SizeOf(fewest) ? std::min(SizeOf(most), allButOne)
                                                  : SizeOf(most);
}

std::size_t PoolSize(int selectCount) { return selectCount == 1 ? 14 : selectCount == 2 ? 10 : 8; }

// An exchange never gives a 2 or a joker.
UniqueResult ChooseExchange(const std::vector<Command>& commands, std::vector<int> ranked,
                            int selectCount) {
  // The filter runs before the cut to selectCount, so the next cards in the ranking move up into
  // the freed places.
  std::erase_if(ranked, [](int id) { return GameUtil::IsJoker(id) || CardUtil::GetNum(id) == 2; });
  if (std::ssize(ranked) < selectCount) {
    return Failure(LocatedError("type == CommandType.CardChenge NonData"));
  }
  ranked.resize(selectCount);
  // The search always finds a command: the ban in SelectCount does not cover exchanges, so
  // selectCount is the largest size on offer.
  return {.command = FilledWith(*std::ranges::find(commands, selectCount, SizeOf), ranked)};
}

}  // namespace

std::optional<CommandType> AIC::IsUniqueType(const std::vector<Command>& commands) {
  if (commands.empty()) return std::nullopt;
  // The front move alone decides the kind of choice for the whole list.
  for (const CommandType type : commands.front().type) {
    if (kChoiceTypes.Contains(type)) return type;
  }
  return std::nullopt;
}

void AIC::UniqueSearch(int playerId, const std::vector<Command>& commands, CommandType type,
                       std::function<void(UniqueResult)> finish) {
  // The cards that a poor seat must hand over are named already.
  if (!std::ranges::all_of(commands, &Command::IsAllWild)) return finish({commands.front()});

  const auto firstCommand =
      std::ranges::find_if(commands, [&](const Command& move) { return move.Has(type); });
  // An empty list also ends here, because the test for wild moves holds when there are none.
  if (firstCommand == commands.end()) return finish(Failure(LocatedError("firstCommand == null")));
  if (!kChoiceTypes.Contains(type)) return finish(Failure(LocatedError("default")));

  const Player& player = *gm_.GetPlayer(playerId);
  const int selectCount = SelectCount(gm_, player, commands, type);
  const ShortestCmbResult splits = ShortestCmbSearchMain(gm_, playerId);
  if (type == CardChenge) {
    return finish(ChooseExchange(commands, RankCardsToGive(gm_, splits), selectCount));
  }
  // Whoever has gone out on a queen has nothing left to weigh.
  if (type == TwelveBomberResult && splits.commands.empty()) {
    // This answer can carry a command and an error together, so a filled command does not prove
    // success.
    return finish({commands.front(), player.IsFinish() ? "" : LocatedError("sort == null")});
  }

  // The pool holds face numbers for a bomber and card ids for the other kinds; both end up in the
  // data of the command.
  std::vector<int> dataCmb = type == TwelveBomberResult
                                 ? RankBomberFaces(gm_, playerId, selectCount, splits, random_)
                                 : RankCardsToGive(gm_, splits);
  dataCmb.resize(std::min(dataCmb.size(), PoolSize(selectCount)));
  ChooseFromPool(*firstCommand, dataCmb, selectCount, splits.IsLatterHalf(gm_.GetGameProgress()),
                 std::move(finish));
}

// Takes the top of the pool, or in the endgame the best of its first few combinations.
void AIC::ChooseFromPool(const Command& choice, const std::vector<int>& dataCmb, int selectCount,
                         bool endgame, std::function<void(UniqueResult)> finish) {
  if (dataCmb.empty()) return finish(Failure(LocatedError("!dataCmb.Any()")));
  // The pool must hold enough entries to make at least one combination; otherwise the seat gets an
  // error instead of a short choice.
  if (std::ssize(dataCmb) < selectCount) {
    return finish(Failure(LocatedError(
        fmt::format("dataCmb.Count {} < selectCount {}", dataCmb.size(), selectCount))));
  }

  std::vector<Command> candidates;
  for (const std::vector<int>& ids : CombinationEx::Comb(dataCmb, selectCount)) {
    candidates.push_back(FilledWith(choice, ids));
    // Outside the endgame the first combination is the answer, and the rest are not built.
    if (!endgame) return finish({candidates.front()});
    if (candidates.size() == kMostCombinations) break;
  }
  // This callback can run later, from the launched task, so it carries its own copy of the
  // parameters and a forked generator instead of reaching into this object. An error from the
  // search is passed on along with whatever command was picked.
  PlayOut(choice.playerId, std::move(candidates),
          [aiParameter = aiParameter_, random = random_.Fork(),
           finish = std::move(finish)](const AIResult& scored) mutable {
            finish({scored.GetCommand(aiParameter, random), scored.error});
          });
}

}  // namespace diraraz
