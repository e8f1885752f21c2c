// Measures how long the computer players think, and how well each level plays against three seats
// that move at random. Searches run on this thread, so that their whole time is counted.
#include <algorithm>

#include <fmt/core.h>

#include "cpu/aic.h"
#include "engine/choices.h"
#include "engine/notation.h"
#include "games.h"
#include "samples.h"

namespace diraraz {
namespace {

constexpr int kRounds = 2000;
constexpr int kHardRounds = 200;
constexpr int kSeat = 0;
constexpr int kTopLevel = 2;

struct Measures {
  std::vector<double> decisionMs;
  // Time until the search hands control back, taken before the launched task runs.
  std::vector<double> callerThreadMs;
  int fallbacks = 0;
};

std::vector<Command> OffersTo(const GM& gm, int playerId) {
  std::vector<Command> offers = gm.receiver;
  std::erase_if(offers, [&](const Command& move) { return move.playerId != playerId; });
  return offers;
}

// The callback given to the search keeps the launched task instead of starting a thread, and
// Decide then runs it here. Both times come from one stopwatch, so 2 ms of launching and 10 ms of
// task are recorded as 2 and 12.
void Decide(GM& gm, AIParameter& level, Random& random, Measures& measures) {
  std::vector<Command> offers = OffersTo(gm, kSeat);
  std::optional<Command> move;
  AIC::Task task;

  const Stopwatch stopwatch;
  AIC search(gm, level, random.Fork(), [&](AIC::Task launched) { task = std::move(launched); });
  if (const auto type = AIC::IsUniqueType(offers)) {
    search.UniqueSearch(kSeat, offers, *type,
                        [&](const UniqueResult& chosen) { move = chosen.command; });
  } else {
    search.Search(kSeat, offers, [&](const AIResult& scored) {
      move = scored.GetCommand(level, random);
      level.DecayIncrease();
    });
  }
  measures.callerThreadMs.push_back(stopwatch.Milliseconds());
  // The task is empty when the search launched nothing. It has to run before `move` is read, since
  // the result callback may fill `move` only while it runs.
  if (task) task({});
  measures.decisionMs.push_back(stopwatch.Milliseconds());

  if (move && gm.AddCommand(GameUtil::WildSymbolCheck(gm, *move))) return;
  // No move came, or the engine refused it. A random offer to the seat keeps the round going, as
  // PlayRounds loops until the round ends.
  ++measures.fallbacks;
  gm.AddCommand(GameUtil::WildSymbolCheck(gm, random.Pick(offers)));
}

// Returns the seat's mean place.
double PlayRounds(const RuleSet& rules, int aiId, int rounds, Measures& measures) {
  Random random(1);
  std::optional<KyokuInit> next;
  int places = 0;
  for (int round = 0; round < rounds; ++round) {
    GM gm(next.value_or(NewGame(rules)), random.Fork());
    // A fresh copy each round, so that what Decide changes in it does not carry over.
    AIParameter level = AIParameterTable::GetPamameter(aiId);
    gm.Mute();
    gm.ChangeSeats();
    gm.CardChenge();
    while (!gm.roundEnd) {
      const Command pick = random.Pick(gm.receiver);
      if (!gm.IsControl(pick.playerId)) continue;
      // For this seat the random pick settles only that it acts now; its move is dropped and
      // Decide chooses another.
      if (pick.playerId == kSeat) {
        Decide(gm, level, random, measures);
      } else {
        gm.AddCommand(GameUtil::WildSymbolCheck(gm, pick));
      }
    }
    places += gm.GetPlayer(kSeat)->jobRank.value();
    // Empty after a finished game, which makes the next round start from NewGame.
    next = gm.gameEnd ? std::nullopt : gm.CreateNextRoundKyokuInit();
  }
  return static_cast<double>(places) / rounds;
}

// Leads from a hand with a great many plays: neighbouring numbers in every suit, and both jokers.
void LeadFromDensestHand(Random& random, Measures& measures) {
  const Hand dense = Hand::From(ParseCards("♠4 ♣4 ♥4 ♦4 ♠5 ♣5 ♥5 ♦5 ♠6 ♣6 ♥6 ♦6 JK JK2"));
  for (;;) {
    GM gm(NewGame(AllRules()), random.Fork());
    gm.ChangeSeats();
    gm.CardChenge();
    // The deal settles who leads, so games are dealt anew until this seat is in control.
    if (!gm.IsControl(kSeat)) continue;

    std::vector<int> others = (Hand::Below(gm.AllCardNum()) - dense).Ids();
    random.Shuffle(others);
    // The hands are dealt again from the whole deck, so a card left here would exist twice.
    gm.board.blindCard.clear();
    for (Player& player : gm.Players()) player.hand = {};
    gm.GetPlayer(kSeat)->hand = dense;
    // Deals in turn to seats 1, 2 and 3: forty cards would go out as 14, 13 and 13.
    for (int dealt = 0; const int id : others) gm.GetPlayer(1 + dealt++ % 3)->hand.Add(id);
    // The offers still describe the hands that were replaced, so they are rebuilt before Decide
    // reads them.
    gm.SetupReceiver();

    AIParameter level = AIParameterTable::GetPamameter(kTopLevel);
    return Decide(gm, level, random, measures);
  }
}

}  // namespace
}  // namespace diraraz

int main() {
  using namespace diraraz;
  Measures levels[kTopLevel + 1];
  double meanPlaces[kTopLevel + 1];
  for (int aiId = 0; aiId <= kTopLevel; ++aiId) {
    meanPlaces[aiId] = PlayRounds(RuleSet::CreateDefaultRuleSet(), aiId, kRounds, levels[aiId]);
  }
  // Kept apart from `levels`, so that games with all rules do not shift the percentiles of the
  // default rules.
  Measures hard;
  Random random(1);
  PlayRounds(AllRules(), kTopLevel, kHardRounds, hard);
  LeadFromDensestHand(random, hard);

  int fallbacks = hard.fallbacks;
  for (const Measures& level : levels) fallbacks += level.fallbacks;

  const Measures& top = levels[kTopLevel];
  // Printed levels count from 1, so the level with id 2 is lv3.
  fmt::print("cpu.lv3_decision_p99_ms {:.2f}\n", Percentile(top.decisionMs, 0.99));
  fmt::print("cpu.caller_thread_p99_ms {:.3f}\n", Percentile(top.callerThreadMs, 0.99));
  fmt::print("cpu.worst_hand_ms {:.1f}\n", std::ranges::max(hard.decisionMs));
  fmt::print("cpu.fallbacks {}\n", fallbacks);
  for (int aiId = 0; aiId <= kTopLevel; ++aiId) {
    fmt::print("cpu.lv{}_mean_place {:.3f}\n", aiId + 1, meanPlaces[aiId]);
  }
}
