/*
 * Turns parallel lists of moves and scores into a ranking, a pick or a log text. GetByOrder sorts
 * positions instead of the moves themselves, and GetCommand uses that ranking together with a
 * random index from the seat's parameters.
 */
#include "cpu/ai_result.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/core.h>

#include "base/numbers.h"

namespace diraraz {
namespace {

std::string LogColor(std::string_view text, std::string_view color) {
  return fmt::format("<color={}>{}</color>", color, text);
}

}  // namespace

std::string LocatedError(std::string_view text, const char* file, int line) {
  const std::string_view path = file;
  // Without a slash, rfind returns npos, and adding 1 wraps it to 0, so the whole name is kept.
  return fmt::format("{}\n{}:{}", text, path.substr(path.rfind('/') + 1), line);
}

std::vector<Command> AIResult::GetByOrder() const {
  // A move without a score, or a score without a move, is left out of the ranking.
  std::vector<std::size_t> order(std::min(commands.size(), result.size()));
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [this](std::size_t i) { return result[i]; });

  std::vector<Command> ranked;
  ranked.reserve(order.size());
  for (const std::size_t i : order) ranked.push_back(commands[i]);
  return ranked;
}

std::optional<Command> AIResult::GetCommand(const AIParameter& aIParameter, Random& random) const {
  const std::vector<Command> ranked = GetByOrder();
  if (ranked.empty()) return std::nullopt;
  // With 11 moves and an index of 0.25 the position is 2.5, which rounds to 2, the third best. The
  // clamp matters when fewer moves were ranked than offered.
  const float position = aIParameter.GetIndex(random) * static_cast<float>(commands.size() - 1);
  // lrint takes a half to the even neighbour.
  return ranked[std::clamp<long>(std::lrint(position), 0, std::ssize(ranked) - 1)];
}

std::string AIResult::ToString() const {
  std::string text = IsError() ? error + "\n" : "";
  if (commands.empty() || result.empty()) return text + "data empty";

  const float best = std::ranges::min(result);
  for (std::size_t i = 0; i < std::min(commands.size(), result.size()); ++i) {
    const std::string line =
        fmt::format("{0} ⇒　{1}", commands[i].ToString(), FormatShortest(result[i]));
    // Comparing floats for equality works here because best is a copy of one of these scores; tied
    // moves all turn green.
    text += (result[i] == best ? LogColor(line, "green") : line) + "\n";
  }
  return text;
}

}  // namespace diraraz
