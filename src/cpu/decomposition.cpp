#include "cpu/decomposition.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/gm.h"
#include "engine/lawful_commands.h"

namespace diraraz {
namespace {

// Visits every set of disjoint groups and runs once, depth first and in list order.
class Splitter {
 public:
  Splitter(ShortestCmbResult& result, Hand hand) : result_(result) {
    for (int i = 0; i < std::ssize(result.commands); ++i) {
      const Command& move = result.commands[i];
      const Play play{move.Cards(), i};
      if (move.IsPass() || play.cards.empty() || !hand.ContainsAll(play.cards)) continue;
      (move.Has(CommandType::One) ? singles_ : open_).push_back(play);
    }
    ShortestCmbSearch(0, hand);
  }

 private:
  struct Play {
    Hand cards;
    int position;
  };

  // Tries each of `open_` from `first` on. These all fit `hand`, and a deeper level is handed those
  // later ones that still fit, so no level looks at a play that its parent has ruled out.
  void ShortestCmbSearch(std::size_t first, Hand hand) {
    const std::size_t end = open_.size();
    ++result_.recursionCount;
    for (std::size_t i = first; i < end; ++i) {
      const Hand rest = hand - open_[i].cards;
      chain_.push_back(open_[i].position);
      Set(rest);
      if (!rest.empty()) Descend(i + 1, end, rest);
      chain_.pop_back();
    }
  }

  void Descend(std::size_t first, std::size_t end, Hand rest) {
    if (result_.recursionCount + 1 >= ShortestCmbResult::kRecursionCountMax) {
      ++result_.recursionCount;
      return;
    }
    for (std::size_t i = first; i < end; ++i) {
      if (rest.ContainsAll(open_[i].cards)) open_.push_back(open_[i]);
    }
    ShortestCmbSearch(end, rest);
    open_.resize(end);
  }

  // Fills the chain up with singles, and keeps it if that empties the hand and none is shorter.
  void Set(Hand rest) {
    const int size = static_cast<int>(chain_.size()) + rest.size();
    if (result_.min >= 0 && size > result_.min) return;

    std::vector<int> split = chain_;
    for (const Play& single : singles_) {
      if (!rest.ContainsAll(single.cards)) continue;
      split.push_back(single.position);
      rest -= single.cards;
    }
    if (!rest.empty()) return;
    if (std::exchange(result_.min, size) != size) result_.removeList.clear();
    result_.removeList.push_back(std::move(split));
  }

  ShortestCmbResult& result_;
  std::vector<Play> singles_;
  std::vector<Play> open_;  // The plays still open to each level, one level after the other.
  std::vector<int> chain_;
};

}  // namespace

std::vector<int> ShortestCmbResult::CountUses(const std::vector<Command>& candidates) const {
  std::vector<int> usesByPosition(commands.size());
  for (const auto& split : removeList) {
    for (const int position : split) ++usesByPosition[position];
  }

  std::vector<Hand> cards;
  for (const Command& candidate : candidates) cards.push_back(candidate.Cards());

  // The plays of one split share no card, so at most one of them is a given candidate.
  std::vector<int> uses(candidates.size());
  for (std::size_t position = 0; position < commands.size(); ++position) {
    if (usesByPosition[position] == 0) continue;
    const Command& play = commands[position];
    const Hand played = play.Cards();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      if (cards[i] == played && play.ReceiverEqual(candidates[i])) {
        uses[i] += usesByPosition[position];
      }
    }
  }
  return uses;
}

std::string ShortestCmbResult::ToString() const {
  std::string text = fmt::format("{0}:{1}\n", "min", min);
  for (int number = 0; const auto& split : removeList) {
    text += fmt::format("No.{0}\n", number++);
    for (const int position : split) text += commands[position].ToString() + "\n";
    text += "\n";
  }
  return text;
}

std::vector<Command> GetOpeningPlays(const GM& gm, int playerId) {
  return GameUtil::GetLawfulCommand(gm, *gm.GetPlayer(playerId), Effect(gm.Rules()));
}

ShortestCmbResult ShortestCmbSearchMain(const GM& gm, int playerId) {
  return ShortestCmbSearchMain(gm, playerId, GetOpeningPlays(gm, playerId));
}

ShortestCmbResult ShortestCmbSearchMain(const GM& gm, int playerId,
                                        std::vector<Command> allLawfulCommands) {
  ShortestCmbResult result{.commands = std::move(allLawfulCommands)};
  Splitter(result, gm.GetPlayer(playerId)->hand);
  return result;
}

std::vector<int> GetIsolatedCardIds(const GM& gM, Hand hand) {
  const RuleSet& rules = gM.Rules();
  const int shortestRun = rules.IsOn(RuleType::StairsMaster) ? rules.Get(RuleType::StairsMin) : 0;

  std::vector<int> ids;
  Hand listed;
  const auto add = [&](std::initializer_list<int> combination) {
    if (!std::ranges::all_of(combination, [&](int id) { return hand.Contains(id); })) return;
    for (const int id : combination) {
      if (!listed.Contains(id)) ids.push_back(id);
      listed.Add(id);
    }
  };

  for (const int id : hand.NormalCards()) {
    for (const int mate : Hand::OfNumber(GameUtil::GetNumber(id)) - Hand{id}) add({mate, id});
    if (shortestRun == 2) {
      add({id - kSuitNum, id});
      add({id + kSuitNum, id});
    } else if (shortestRun > 2) {
      add({id - kSuitNum, id, id + kSuitNum});
    }
  }
  for (const int joker : hand.Jokers()) add({joker});
  return ids;
}

}  // namespace diraraz
