/*
 * Turns short card texts into records and moves, and scripts into calls on the engine. MakeRecord
 * builds a round with fixed hands, the TestRound constructor brings it to its first offer, and Run
 * then finds each scripted play among the offered moves and makes it. Describe goes the other way
 * and turns moves into texts that the tests compare.
 */
#include "engine/test_round.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "engine/notation.h"

namespace diraraz {

// The test's rules are set after the defaults here, so they win. A list of jobs makes this round 2
// and must have an entry for each hand.
KyokuInit MakeRecord(const Hands& hands, const HouseRules& rules, const std::vector<Job>& jobs) {
  RuleSet ruleSet = RuleSet::CreateDefaultRuleSet();
  ruleSet.Set(RuleType::PlayerCount, static_cast<int>(hands.size()));
  ruleSet.Set(RuleType::JokerCount, kMaxJokerCount);
  ruleSet.Set(RuleType::CardChengeMaster, Rule::kOff);
  ruleSet.Set(RuleType::Order, -1);
  for (const Rule& rule : rules) ruleSet.Set(rule.type, rule.value);

  KyokuInit record = {.ruleSet = ruleSet, .round = jobs.empty() ? 1 : 2};
  for (int id = 0; id < std::ssize(hands); ++id) {
    Player& player = record.player.emplace_back(id, fmt::format("P{}", id), id);
    // The deck size depends on the number of jokers, so it is read after the rules are set.
    player.startHand = {Hand::From(ParseCards(hands[id])), ruleSet.AllCardNum()};
    if (!jobs.empty()) player.job = jobs[id];
  }
  return record;
}

CardIds Cards(std::string_view text) { return CardIds::From(ParseCards(text)); }

std::string Describe(const Command& move) {
  if (move.IsPass()) return "-";
  std::vector<std::string> words;
  int joker = 0;
  for (const int id : move.data) {
    words.push_back(CardUtil::GetCardString(id));
    if (id >= kFirstJoker && joker < move.jokerTransform.size()) {
      words.back() += fmt::format("={}", move.jokerTransform[joker++]);
    }
  }
  // Starts at 1 because the first type is the shape, which the cards already show. The rest are
  // effects.
  for (int i = 1; i < move.type.size(); ++i) words.push_back("+" + ToString(move.type[i]));
  return words.empty() ? "none" : fmt::format("{}", fmt::join(words, " "));
}

std::string Describe(const std::vector<Command>& moves) {
  std::vector<std::string> texts;
  for (const Command& move : moves) texts.push_back(Describe(move));
  return fmt::format("{}", fmt::join(texts, ", "));
}

TestRound::TestRound(const KyokuInit& record, bool simulationMode)
    : GM(record, Random(1), simulationMode) {
  // The stored moves come first, and the round then goes on from where they end. A failed replay
  // is not reported here, so tests of faults use GM directly.
  Replay();
  ChangeSeats();
  CardChenge();
}

void TestRound::Run(std::string_view script) {
  if (script.empty()) return;
  for (const std::string& cards : Split(script, ", ")) {
    // After a script the output holds only what its last move gave.
    output.clear();
    ASSERT_TRUE(TryMove(cards)) << cards << " is not among " << Offer();
  }
}

bool TestRound::TryMove(std::string_view cards) {
  const CardIds ids = cards == "-" ? CardIds() : Cards(cards);
  // Loops over a copy, because AddCommand may replace the list of offers.
  for (Command move : std::vector(receiver)) {
    // A move with wild symbols is tried with any cards and AddCommand decides. For others the set
    // of cards must match, whatever their order in the script.
    if (!move.ContainWildSymbol() && move.Cards() != Hand::From(ids)) continue;
    move.data.clear();
    for (const int id : ids) {
      // The answer to this effect names ranks and not cards, so ♥5 is sent as 5.
      move.data.push_back(move.Has(CommandType::TwelveBomberResult) ? CardUtil::GetNum(id) : id);
    }
    if (AddCommand(move)) return true;
  }
  return false;
}

std::vector<BoardEvent> TestRound::Events() const {
  std::vector<BoardEvent> events;
  for (const OutPut& record : output) {
    if (record.boardEvent) events.push_back(*record.boardEvent);
  }
  return events;
}

std::vector<std::optional<Job>> TestRound::NextJobs() const {
  std::vector<std::optional<Job>> jobs;
  // Goes by player id and not by seat, so the result does not depend on a change of seats.
  for (int id = 0; id < PlayerCount(); ++id) jobs.push_back(GetPlayer(id)->nextJob);
  return jobs;
}

// GoogleTest finds this through the argument's namespace and uses it to show events in failure
// messages.
void PrintTo(const BoardEvent& event, std::ostream* out) {
  *out << event.value << ":";
  for (const BoardEventType type : event.type) *out << ' ' << static_cast<int>(type);
}

}  // namespace diraraz
