/*
 * Works out which effects a move has under the rules, and finds the offered move that a submitted
 * one stands for. `Classifier` does the first: it starts from the given shape and appends the type
 * of each effect that applies. The tables for single cards and groups are filled by running it on
 * sample cards, so a lookup agrees with a direct run. `CheckCommandType` takes a plain single card
 * from its table and classifies the rest afresh.
 */
#include "engine/classify.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/choices.h"
#include "engine/gm.h"

namespace diraraz {
namespace {

using enum CommandType;

constexpr int kRevolutionSize = 4;

// Keeps references to the rules and the cards, so it must not outlive them; here it is used only
// as a temporary within one expression.
class Classifier {
 public:
  Classifier(const RuleValues& rules, const CardIds& data, const JokerTransform& jokerTrans,
             const CommandTypes& given)
      : rules_(rules), data_(data), cards_(Hand::From(data)), types_(given) {
    effectCards_ = countedCards_ = cards_;
    if (cards_.Jokers().empty()) return;
    const Hand standIns = cards_.NormalCards() | Hand::From(jokerTrans);
    if (rules.JokersHaveAllEffects()) effectCards_ = standIns;
    if (rules.Get(RuleType::JokerEffect) > 0) countedCards_ = standIns;
  }

  CommandTypes Classify() {
    // The smallest group that has one of these effects is three cards. They are added before the
    // return below, so a run can still make a revolution when `StairsCardEffect` is off.
    if (data_.size() >= 3) AddRevolutions();
    if (types_.Contains(Stairs) && rules_.IsOff(RuleType::StairsCardEffect)) return types_;
    AddElevenBacks();
    AddCuts();
    AddTurnEffects();
    AddChoices();
    return types_;
  }

 private:
  void AddRevolutions() {
    if (!rules_.IsOn(RuleType::RevolutionMaster)) return;
    if (!cards_.Jokers().empty() && !rules_.IsOn(RuleType::RevolutionJoker)) return;

    if (types_.Contains(Pair)) {
      AddIf(HasRevolutionSize(), RuleType::PareRevolution, Revolution);
      AddIf(IsGroupOf(3, 9), RuleType::Coupdetat, Coupdetat);
      AddIf(IsGroupOf(3, 6), RuleType::Omen, Omen);
      AddIf(IsGroupOf(3, 7), RuleType::RevolutionThreeSeven, RevolutionThreeSeven);
    } else if (types_.Contains(Stairs) && HasRevolutionSize() &&
               rules_.IsOn(RuleType::StairsRevolution)) {
      types_.push_back(Revolution);
      const bool mixedSuits = CardUtil::GetSuits(data_).size() > 1;
      // Comes on top of the revolution and needs exactly four cards, even where longer runs make a
      // revolution. `GetSuits` skips jokers, so three spades and a joker count as one suit and
      // make no emperor.
      AddIf(data_.size() == kRevolutionSize && mixedSuits, RuleType::Emperor, Emperor);
    }
  }

  void AddElevenBacks() {
    AddIf(Shows(effectCards_, kJack) && ActsInThisShape(), RuleType::ElevenBack, ElevenBack);
    AddIf(IsGroupOf(3, kJack), RuleType::ElevenBackPowerful, ElevenBackPowerful);
  }

  void AddCuts() {
    if (!rules_.IsOn(RuleType::CutsMaster)) return;
    AddIf(Shows(effectCards_, 8) && ActsInThisShape(), RuleType::EightCuts, EightCuts);
    AddIf(IsGroupOf(2, 9), RuleType::Ambulance, Ambulance);
    AddIf(IsGroupOf(2, 6), RuleType::RolloverNeck, RolloverNeck);
  }

  void AddTurnEffects() {
    AddIf(Shows(effectCards_, 9), RuleType::ReverseNine, ReverseNine);
    AddIf(Shows(effectCards_, kQueen), RuleType::ReverseTwelve, ReverseTwelve);
    AddIf(Shows(countedCards_, 5), RuleType::SkipFive, SkipFive);
    AddIf(Shows(countedCards_, kKing), RuleType::SkipThirteen, SkipThirteen);
  }

  void AddChoices() {
    for (const Choice& choice : kChoices) {
      // Tests for a value above 0, as `CreateWildSymbolCommand` does: the values above 0 differ in
      // how many cards may be named, not in whether a choice is owed.
      if (rules_.Get(choice.rule) > 0 && Shows(countedCards_, choice.face)) {
        types_.push_back(choice.play);
      }
    }
  }

  void AddIf(bool applies, RuleType rule, CommandType type) {
    if (applies && rules_.IsOn(rule)) types_.push_back(type);
  }

  static bool Shows(Hand cards, int face) { return cards.Intersects(Hand::OfFace(face)); }

  bool IsGroupOf(int count, int face) const {
    return data_.size() == count && types_.Contains(Pair) && !effectCards_.empty() &&
           Hand::OfFace(face).ContainsAll(effectCards_);
  }

  // A rule value that is neither on nor off allows no revolution by size at all.
  bool HasRevolutionSize() const {
    if (rules_.IsOn(RuleType::RevolutionCount)) return data_.size() >= kRevolutionSize;
    return rules_.IsOff(RuleType::RevolutionCount) && data_.size() == kRevolutionSize;
  }

  // `Classify` has already returned for runs with the rule off. With a value that is neither on
  // nor off, a run still reverses, skips and owes choices, but its 8 does not cut and its jack has
  // no effect here.
  bool ActsInThisShape() const {
    return !types_.Contains(Stairs) || rules_.IsOn(RuleType::StairsCardEffect);
  }

  const RuleValues& rules_;
  const CardIds& data_;
  const Hand cards_;
  // The cards with their jokers read as the rule `JokerEffect` says: for skips and choices, which
  // work once for each card, and for all other effects.
  Hand countedCards_;
  Hand effectCards_;
  CommandTypes types_;
};

CommandTypes ShapeOf(const CommandTypes& types) {
  CommandTypes shape;
  for (const CommandType type : types) {
    if (kPushTypeArray.Contains(type) && !shape.Contains(type)) shape.push_back(type);
  }
  return shape;
}

// During play only a move with a joker or a wild symbol can be offered twice: the lister takes the
// jokers with every number and in every place of a run, and lists each set of normal cards once.
bool MayBeRepeated(const GM& gm, const Command& offered) {
  // Answering true too often costs only a search for a second match; it never changes which move
  // is found.
  if (gm.state != RoundState::Game) return true;
  // A plain loop, since a move is too short to gain from the unrolled search.
  for (const int id : offered.data) {
    if (GameUtil::IsJoker(id)) return true;
  }
  return false;
}

void LogMatches(GM& gm, const Command& command, const std::vector<Command>& receiver) {
  std::vector<std::string> texts;
  for (const Command& offered : receiver) {
    if (offered.ReceiverEqual(command)) texts.push_back(offered.ToString());
  }
  gm.Log(fmt::format("countWaring{0} {1}", texts.size(), fmt::join(texts, ",")), false);
}

}  // namespace

SingleCardEffects::SingleCardEffects(const RuleValues& rules) {
  for (int number = 0; number < kNumberNum; ++number) {
    // The spade stands for all four suits, as no effect of a single card looks at the suit.
    const CardIds card = {number * kSuitNum};
    effects_[number] = Classifier(rules, card, {}, {}).Classify();
    plain_[number] = {One};
    for (const CommandType type : effects_[number]) plain_[number].push_back(type);
  }
}

GroupTypes::GroupTypes(const RuleValues& rules) {
  for (int number = 0; number < kNumberNum; ++number) {
    for (int size = 2; size <= kLargest; ++size) {
      for (const bool withJokers : {false, true}) {
        CardIds group;
        JokerTransform standIns;
        // One joker stands for any number of them, since the classifier asks only whether there is
        // a joker and how many cards there are in all. A size of 4 gives three normal cards and a
        // joker. From size 2 up at least one normal card remains, so `group.front()` is a card of
        // this number.
        const int normalCards = size - withJokers;
        for (int suit = 0; suit < normalCards; ++suit) group.push_back(number * kSuitNum + suit);
        if (withJokers) {
          group.push_back(kFirstJoker);
          standIns.push_back(group.front());
        }
        types_[IndexOf(number, size, withJokers)] =
            Classifier(rules, group, standIns, {Pair}).Classify();
      }
    }
  }
}

std::shared_ptr<const RuleTables> RuleTables::For(const RuleSet& rules) {
  struct Last {
    RuleSet rules;
    std::shared_ptr<const RuleTables> tables;
  };
  // Each thread remembers its last rule set only, which needs no lock; two rule sets used in turn
  // are rebuilt at each change. Tables that are replaced here live on for as long as a caller
  // holds the shared pointer.
  thread_local Last last;
  if (!last.tables || last.rules != rules) {
    last = {rules, std::make_shared<const RuleTables>(rules)};
  }
  return last.tables;
}

CommandTypes GameUtil::CheckCommandType(const GM& gm, const CardIds& data,
                                        const JokerTransform& jokerTrans,
                                        const CommandTypes& given) {
  // Under an omen a play keeps its shape and gets no effect.
  if (gm.effect.omen) return ShapeOf(given);
  // The effects of a single card follow from its number alone, as long as it is played as one.
  static constexpr CommandTypes kGroupShapes = {Pair, Stairs};
  // A single joker goes to the classifier instead, because its effects depend on the card it
  // stands for.
  if (data.size() == 1 && !IsJoker(data.front()) && !given.ContainsAny(kGroupShapes)) {
    CommandTypes types = given;
    for (const CommandType type : gm.SingleCards().Of(GetNumber(data.front()))) {
      types.push_back(type);
    }
    return types;
  }
  return Classifier(gm.Values(), data, jokerTrans, given).Classify();
}

// The result points into `receiver` and is valid only while that list stays unchanged; null means
// that no offer fits.
const Command* GameUtil::CommandCheck(GM& gm, const Player& player, const Command& command,
                                      const std::vector<Command>& receiver) {
  if (command.playerId != player.playerId || command.turn != gm.Turn()) return nullptr;

  // `Command::ReceiverEqual`, with the checks that differ least often last. A submitted move holds
  // a few cards at most, so a card is looked for in it directly.
  if (command.ContainWildSymbol() || command.RepeatsACard()) return nullptr;
  const auto matches = [&](const Command& offered) {
    if (offered.data.size() != command.data.size() || offered.type.size() != command.type.size()) {
      return false;
    }
    // A wild symbol accepts any card, so an offer of two of them fits any two different cards.
    // With equal sizes and no repeats, looking in this one direction is enough.
    for (const int id : offered.data) {
      if (id != kWildSymbol && !command.data.Contains(id)) return false;
    }
    return !offered.type.empty() && command.type.ContainsAll(offered.type) &&
           offered.playerId == command.playerId && offered.turn == command.turn;
  };
  // A plain loop, since an offer is too short to gain from the unrolled search.
  auto first = receiver.begin();
  while (first != receiver.end() && !matches(*first)) ++first;
  if (first == receiver.end()) return nullptr;
  // Serves the log alone: the first match is returned whether or not there is another.
  if (gm.MakesOutput() && MayBeRepeated(gm, *first) &&
      std::any_of(first + 1, receiver.end(), matches)) {
    LogMatches(gm, command, receiver);
  }
  return &*first;
}

}  // namespace diraraz
