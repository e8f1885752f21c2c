#include "engine/lawful_commands.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <span>

#include "engine/binds.h"
#include "engine/choices.h"
#include "engine/classify.h"
#include "engine/combination.h"
#include "engine/gm.h"
#include "engine/run_search.h"

namespace diraraz {
namespace {

using enum CommandType;
using CombinationEx::Comb;
using GameUtil::GetNumber;
using GameUtil::IsJoker;
using Shape = Effect::FilterType;

constexpr int kSandstormSize = 3;
constexpr int kCoupdetatCounterSize = 3;
constexpr CommandTypes kPlainSingle = {One};
constexpr CommandTypes kPlainGroup = {Pair};

// Under the rule `RevolutionSelect` a revolution is offered a second time without its effect,
// unless being a revolution is what makes the play lawful.
enum class Declinable : bool { No, Yes };

// Every choice of some of the cards of one number and the jokers, as a mask of their places in the
// row, in the order in which `Comb` gives them: groups are listed from this table, since working
// the choices out each turn costs more than the rest of a group.
class GroupChoices {
 public:
  static constexpr int kLongestRow = kSuitNum + kMaxJokerCount;

  constexpr GroupChoices() {
    int count = 0;
    for (int row = 0; row <= kLongestRow; ++row) {
      for (int size = 0; size <= row; ++size) {
        first_[row][size] = count;
        int places[kLongestRow] = {};
        for (int i = 0; i < size; ++i) places[i] = i;
        while (true) {
          std::uint8_t mask = 0;
          for (int i = 0; i < size; ++i) mask |= 1 << places[i];
          masks_[count++] = mask;
          // Moves on the last place that still has room, and lines the later ones up behind it.
          int i = size - 1;
          while (i >= 0 && places[i] == row - size + i) --i;
          if (i < 0) break;
          ++places[i];
          for (int j = i + 1; j < size; ++j) places[j] = places[j - 1] + 1;
        }
        first_[row][size + 1] = count;
      }
    }
  }

  // None when the row is too short.
  std::span<const std::uint8_t> Of(int row, int size) const {
    if (size > row) return {};
    return std::span(masks_).subspan(first_[row][size], first_[row][size + 1] - first_[row][size]);
  }

 private:
  // A row of n cards has 2^n choices in all.
  std::array<std::uint8_t, (2 << kLongestRow) - 1> masks_ = {};
  std::array<std::array<int, kLongestRow + 2>, kLongestRow + 1> first_ = {};
};

constexpr GroupChoices kGroupChoices;

class MoveLister {
 public:
  MoveLister(const GM& gm, const Player& player, const Effect& effect, std::vector<Command>& moves,
             bool thinRuns)
      : gm_(gm),
        rules_(gm.Values()),
        effect_(effect),
        playerId_(player.playerId),
        hand_(player.hand),
        last_(effect.FieldIsEmpty() || gm.board.ba.empty() ? nullptr : &gm.board.ba.back()),
        normalOrder_(effect.NormalOrder()),
        anyRevolution_(effect.thisTurnRevolution && effect.reversal == Reversal::Anything &&
                       !effect.omen),
        thinRuns_(thinRuns),
        moves_(moves) {}

  void ListAll() {
    if (effect_.thisTurnRevolution && effect_.reversal == Reversal::Never) return;
    if (last_) moves_.push_back({playerId_, gm_.Turn(), {}, {Pass}});
    if (effect_.passed[playerId_] && rules_.IsOff(RuleType::Pass)) return;

    ListSandstorms();
    if (effect_.eightCut && rules_.IsOn(RuleType::EightCutsFourCunter)) return ListFourStops();
    if (FieldTakes(Shape::Once)) ListSingles();
    if (FieldTakes(Shape::Pair) || anyRevolution_) ListGroups();
    if (FieldTakes(Shape::Stairs) || anyRevolution_) ListRuns();
  }

 private:
  // Three 3s beat anything.
  void ListSandstorms() {
    if (!rules_.IsOn(RuleType::Sandstorm) || !rules_.IsOn(RuleType::CutsMaster)) return;
    ListCounters(3, kSandstormSize, Sandstorm);
  }

  // Nothing but twice as many 4s answers one or two 8s.
  void ListFourStops() {
    if (last_ && last_->data.size() <= 2) {
      ListCounters(4, 2 * last_->data.size(), EightCutsFourCunter);
    }
  }

  void ListCounters(int face, int size, CommandType counter) {
    if (effect_.omen) return;
    const Hand jokers = rules_.JokersHaveAllEffects() ? hand_.Jokers() : Hand();
    for (const CardIds& group : Comb(CardIds::From((hand_ & Hand::OfFace(face)) | jokers), size)) {
      if (!IsJoker(group.front())) Offer(MakeGroup(group, {Pair, counter}), Declinable::No);
    }
  }

  void ListSingles() {
    if (!last_) {
      OfferPlainSingles(hand_.NormalCards());
      for (const int id : hand_.Jokers()) OfferSingle(id, kPlainSingle);
      return;
    }

    const int top = last_->data.front();
    if (IsJoker(top)) {
      if (hand_.Contains(kSpadeThree) && rules_.IsOn(RuleType::JokerCounterSpadeThree) &&
          !effect_.omen) {
        OfferSingle(kSpadeThree, {One, JokerCounterSpadeThree});
      }
      return;
    }

    // A joker beats every card, whatever is bound.
    const Hand down = DownNumberOn(top);
    const Hand playable = (hand_ & (SinglesThatBeat(top) | down)) | hand_.Jokers();
    if (down.empty()) {
      // Most hands hold no card that beats the field.
      if (playable.empty()) return;
      OfferPlainSingles(playable.NormalCards());
      for (const int id : playable.Jokers()) OfferSingle(id, kPlainSingle);
      return;
    }
    for (const int id : playable) {
      OfferSingle(id, down.Contains(id) ? CommandTypes{One, DownNumber} : kPlainSingle);
    }
  }

  Hand SinglesThatBeat(int top) const {
    if (effect_.downNumberBound) return {};
    const int number = GetNumber(top);
    Hand cards = normalOrder_
                     ? Hand::Below(kAllNormalCardNum) - Hand::Below((number + 1) * kSuitNum)
                     : Hand::Below(number * kSuitNum);
    if (effect_.numberBound) cards &= Hand::OfNumber(effect_.Stronger(number));
    if (effect_.suitBound) cards &= Hand::OfSuit(*effect_.suitBound);
    return cards;
  }

  // The card one weaker than `top` in its suit, if it may be played.
  Hand DownNumberOn(int top) const {
    const Suit suit = CardUtil::GetSult(top);
    const SuitList& wanted = effect_.downNumberSults;
    const bool lawful = effect_.downNumberBound
                            ? wanted == SuitList{suit}
                            : AllowsDownNumbers() && !effect_.omen &&
                                  (wanted.empty() || wanted.front() == suit) &&
                                  !effect_.numberBound && effect_.suitBound.value_or(suit) == suit;
    if (!lawful) return {};
    return Hand::OfNumber(effect_.Stronger(GetNumber(top), -1)) & Hand::OfSuit(suit);
  }

  // The jokers join the cards of every number in turn, so two jokers are listed thirteen times.
  void ListGroups() {
    if (last_) {
      // The number of the play to beat is that of its first normal card, or else of what its
      // first joker stands for; jokers that stand for jokers beat every group.
      const CardIds& cards = last_->data;
      const auto normal = std::find_if_not(cards.begin(), cards.end(), IsJoker);
      if (normal != cards.end()) {
        topNumber_ = GetNumber(*normal);
      } else {
        const JokerTransform& standIns = last_->jokerTransform;
        const auto isAboveAllCards = [](int id) { return id >= kAllNormalCardNum; };
        if (std::all_of(standIns.begin(), standIns.end(), isAboveAllCards)) return;
        topNumber_ = GetNumber(standIns.front());
      }
    }

    // On an empty field, without a coup to answer, every group is offered as it is.
    const bool leadsPlainGroups = !last_ && !effect_.coupdetat && !gm_.effect.omen;
    for (std::uint64_t rest = GroupNumbers(); rest != 0; rest &= rest - 1) {
      const int number = std::countr_zero(rest) / kSuitNum;
      // Only jokers alone and the answer to a coup may then still be offered.
      if (!NumberMayFollow(number) && hand_.Jokers().empty() && !effect_.coupdetat) continue;
      const Hand cards = (hand_ & Hand::OfNumber(number)) | hand_.Jokers();
      if (!cards.HasSeveral()) continue;
      const CardIds row = CardIds::From(cards);
      const int largest = last_ ? last_->data.size() : row.size();
      for (int size = last_ ? largest : 2; size <= largest; ++size) {
        for (const std::uint8_t mask : kGroupChoices.Of(row.size(), size)) {
          CardIds group;
          for (unsigned rest = mask; rest != 0; rest &= rest - 1) {
            group.push_back(row[std::countr_zero(rest)]);
          }
          if (leadsPlainGroups && GroupTypes::Holds(group)) {
            OfferLedGroup(group);
          } else {
            TryGroup(group, number);
          }
        }
      }
    }
  }

  // A bit at the first id of each number of which the hand, with its jokers, holds several cards.
  std::uint64_t GroupNumbers() const {
    constexpr std::uint64_t kFirstIds = 0x1'1111'1111'1111;
    const Hand jokers = hand_.Jokers();
    if (jokers.HasSeveral()) return kFirstIds;
    // The four cards of each number, lined up on its first id.
    const std::uint64_t a = hand_.NormalCards().Bits();
    const std::uint64_t b = a >> 1;
    const std::uint64_t c = a >> 2;
    const std::uint64_t d = a >> 3;
    if (!jokers.empty()) return (a | b | c | d) & kFirstIds;
    return ((a & (b | c | d)) | (b & (c | d)) | (c & d)) & kFirstIds;
  }

  void TryGroup(const CardIds& group, int number) {
    if (CountersCoupdetat(group)) {
      return Offer(MakeGroup(group, {Pair, Revolution, CoupdetatCounter}), Declinable::No);
    }
    // Jokers alone beat every group, whatever is bound.
    if (!last_ || IsJoker(group.front())) return Offer(MakePlainGroup(group), Declinable::Yes);

    if (!NumberMayFollow(number)) return;

    Command play = MakePlainGroup(group);
    const bool admitted = anyRevolution_ && play.IsRevolution();
    const Declinable unlessAdmitted = admitted ? Declinable::No : Declinable::Yes;
    if (!admitted && !KeepsBinds(group, number)) return;
    if (effect_.filterType != Shape::Pair) return Offer(play, unlessAdmitted);

    const bool isOneDown = IsOneDown(number);
    if (effect_.downNumberBound) {
      if (isOneDown) TryDownGroup(play, Declinable::Yes);
    } else if (IsStronger(number, topNumber_)) {
      Offer(play, Declinable::Yes);
    } else if (isOneDown && !effect_.omen) {
      TryDownGroup(play, unlessAdmitted);
    } else if (admitted) {
      Offer(play, Declinable::No);
    }
  }

  // Unless any revolution may answer, a group on groups must beat the last or be one below it,
  // which its number tells before the move is made.
  bool NumberMayFollow(int number) const {
    if (!last_ || anyRevolution_ || effect_.filterType != Shape::Pair) return true;
    return IsStronger(number, topNumber_) || IsOneDown(number);
  }
  bool IsOneDown(int number) const {
    return AllowsDownNumbers() && number == effect_.Stronger(topNumber_, -1);
  }

  // Three 6s answer three 9s.
  bool CountersCoupdetat(const CardIds& group) const {
    if (!effect_.coupdetat || effect_.omen) return false;
    const int sixes = CardUtil::CountFace(group, 6);
    return sixes == kCoupdetatCounterSize || sixes + EffectJokers(group) == kCoupdetatCounterSize;
  }

  bool KeepsBinds(const CardIds& group, int number) const {
    if (effect_.numberBound && number != effect_.Stronger(topNumber_)) return false;
    return GameUtil::BoundCheck(rules_, effect_, group);
  }

  // A group one weaker needs the suits of the last down number, or else those of the last play.
  void TryDownGroup(Command& play, Declinable declinable) {
    SuitList wanted = effect_.downNumberSults;
    int needed = wanted.size();
    if (wanted.empty()) {
      wanted = CardUtil::GetSuits(last_->data);
      needed = last_->data.size() - CardUtil::CountJokers(last_->data);
    }
    const int matched = CardUtil::CommonSuits(CardUtil::GetSuits(play.data), wanted).size();
    if (matched == 0 || matched + EffectJokers(play.data) < needed) return;
    play.type.push_back(DownNumber);
    Offer(play, declinable);
  }

  void ListRuns() {
    // On singles no run is ever offered, not even a revolution.
    if (!rules_.IsOn(RuleType::StairsMaster) || (last_ && effect_.filterType == Shape::Once)) {
      return;
    }
    const int shortest = rules_.Get(RuleType::StairsMin);
    const int min = last_ ? last_->data.size() : shortest;
    const int max = last_ ? min : std::numeric_limits<int>::max();

    // Kept on the thread from one listing to the next, so that finding runs seldom allocates.
    thread_local std::vector<GameUtil::SearchStairsResult> runs;
    runs.clear();
    if (shortest > 0) GameUtil::SearchStairs(hand_, effect_, min, max, thinRuns_, runs);
    if (rules_.IsOn(RuleType::Emperor) && !effect_.omen &&
        (!last_ || min == GameUtil::kEmperorLength)) {
      GameUtil::SearchEmperor(hand_, effect_, runs);
    }
    for (const auto& run : runs) TryRun(run);
  }

  void TryRun(const GameUtil::SearchStairsResult& found) {
    const bool onRuns = last_ && effect_.filterType == Shape::Stairs;
    Command run = {playerId_, gm_.Turn(), found.ids, {}, found.jokerTrans};
    // Whether a run beats the last one its cards tell, before its effects are worked out.
    if (onRuns && !BeatsLastRun(run.GetFilterId())) return;
    run.type = GameUtil::CheckCommandType(gm_, run.data, run.jokerTransform, {Stairs});
    if (!last_ || onRuns) {
      Offer(run, Declinable::Yes);
    } else if (effect_.filterType == Shape::Pair && run.IsRevolution()) {
      Offer(run, Declinable::No);
    }
  }

  // A run must start above the weakest card of the last one or, by house rule, above its strongest.
  bool BeatsLastRun(const CardIds& run) const {
    const CardIds top = last_->GetFilterId();
    if (top.empty() || !GameUtil::BoundCheck(rules_, effect_, run)) return false;
    const auto [topLow, topHigh] = std::minmax_element(top.begin(), top.end());
    const auto [low, high] = std::minmax_element(run.begin(), run.end());
    const bool aboveStrongest = !rules_.IsOff(RuleType::StairsOverlap);
    const int threshold = aboveStrongest == normalOrder_ ? *topHigh : *topLow;
    return IsStronger(GetNumber(normalOrder_ ? *low : *high), GetNumber(threshold));
  }

  bool FieldTakes(Shape shape) const {
    return effect_.FieldIsEmpty() || effect_.filterType == shape;
  }
  bool IsStronger(int number, int than) const {
    return normalOrder_ ? number > than : number < than;
  }
  bool AllowsDownNumbers() const { return rules_.Get(RuleType::DownNumber) > 0; }
  int EffectJokers(const CardIds& cards) const {
    return rules_.JokersHaveAllEffects() ? CardUtil::CountJokers(cards) : 0;
  }

  Command MakePlay(const CardIds& cards, const JokerTransform& standIns,
                   const CommandTypes& given) const {
    return {playerId_, gm_.Turn(), cards, GameUtil::CheckCommandType(gm_, cards, standIns, given),
            standIns};
  }

  // The jokers of a group, which stand last in it, copy its first card.
  Command MakeGroup(const CardIds& group, const CommandTypes& given) const {
    const int standIn = IsJoker(group.front())
                            ? GameUtil::JokerTransfomConvert(kFirstJoker, normalOrder_)
                            : group.front();
    JokerTransform standIns;
    for (const int id : group) {
      if (IsJoker(id)) standIns.push_back(standIn);
    }
    if (given == kPlainGroup && GroupTypes::Holds(group) && !gm_.effect.omen) {
      return {playerId_, gm_.Turn(), group, gm_.GroupTypesOf(group), standIns};
    }
    return MakePlay(group, standIns, given);
  }

  // `MakeGroup` for a plain group, with its types from the table of the rules.
  Command MakePlainGroup(const CardIds& group) const {
    if (!GroupTypes::Holds(group) || gm_.effect.omen) return MakeGroup(group, kPlainGroup);
    Command play = {playerId_, gm_.Turn(), group, gm_.GroupTypesOf(group)};
    for (int i = group.size() - 1; i > 0 && IsJoker(group[i]); --i) {
      play.jokerTransform.push_back(group.front());
    }
    return play;
  }

  // `MakePlainGroup` and `Offer` for a group led on an empty field, made where it stands in the
  // list, since leading players are offered many.
  void OfferLedGroup(const CardIds& group) {
    Command& play = moves_.emplace_back(playerId_, gm_.Turn(), group, gm_.GroupTypesOf(group));
    for (int i = group.size() - 1; i > 0 && IsJoker(group[i]); --i) {
      play.jokerTransform.push_back(group.front());
    }
    if (play.IsRevolution() && rules_.IsOn(RuleType::RevolutionSelect)) {
      moves_.push_back(play);
      moves_.back().type = moves_.back().type.Without(kRevolutionTypes);
    }
  }

  // Made where they stand in the list, since singles are most of what is offered. A plain single of
  // a normal card takes its types from the rules' table, as `CheckCommandType` would.
  void OfferPlainSingles(Hand normalCards) {
    if (gm_.effect.omen) {
      for (const int id : normalCards) OfferSingle(id, kPlainSingle);
      return;
    }
    const SingleCardEffects& table = gm_.SingleCards();
    const Command prototype = {playerId_, gm_.Turn()};
    for (const int id : normalCards) {
      moves_.push_back(prototype);
      Command& play = moves_.back();
      play.data.push_back(id);
      play.type = table.AsOne(GetNumber(id));
    }
  }

  // A joker, a down number or a single after an omen.
  void OfferSingle(int id, const CommandTypes& given) {
    Command& play = moves_.emplace_back();
    play.playerId = playerId_;
    play.turn = gm_.Turn();
    play.data.push_back(id);
    if (IsJoker(id)) {
      play.jokerTransform.push_back(GameUtil::JokerTransfomConvert(id, normalOrder_));
    }
    play.type = GameUtil::CheckCommandType(gm_, play.data, play.jokerTransform, given);
  }

  void Offer(const Command& play, Declinable declinable) {
    moves_.push_back(play);
    if (declinable == Declinable::Yes && play.IsRevolution() &&
        rules_.IsOn(RuleType::RevolutionSelect)) {
      moves_.emplace_back(play).type = play.type.Without(kRevolutionTypes);
    }
  }

  const GM& gm_;
  const RuleValues& rules_;
  const Effect& effect_;
  const int playerId_;
  const Hand hand_;
  // The play to beat; null on an empty field.
  const Command* const last_;
  const bool normalOrder_;
  // A revolution on this field may be answered by another of any strength.
  const bool anyRevolution_;
  // Leaves out the runs that a simulation does without.
  const bool thinRuns_;
  // The strength of the play to beat, while groups are listed.
  int topNumber_ = 0;
  std::vector<Command>& moves_;
};

// Out of line, which keeps the listing of plays, the usual case, short.
[[gnu::noinline]] void AppendAnswers(const GM& gm, const Player& player,
                                     std::vector<Command>& moves) {
  const auto answers =
      GameUtil::CreateWildSymbolCommand(gm, player, player.effectWaitStack.front());
  moves.insert(moves.end(), answers.begin(), answers.end());
}

void AppendMoves(const GM& gm, const Player& player, std::vector<Command>& moves, bool thinRuns) {
  if (!player.effectWaitStack.empty()) return AppendAnswers(gm, player, moves);
  MoveLister(gm, player, gm.effect, moves, thinRuns).ListAll();
}

}  // namespace

void GameUtil::AppendLawfulCommandAll(const GM& gm, const Player& player,
                                      std::vector<Command>& moves) {
  AppendMoves(gm, player, moves, gm.SimulationMode());
}

std::vector<Command> GameUtil::GetLawfulCommandAll(const GM& gm, const Player& player) {
  std::vector<Command> moves;
  AppendLawfulCommandAll(gm, player, moves);
  return moves;
}

std::vector<Command> GameUtil::GetEveryLawfulCommand(const GM& gm, const Player& player) {
  std::vector<Command> moves;
  AppendMoves(gm, player, moves, false);
  return moves;
}

std::vector<Command> GameUtil::GetLawfulCommand(const GM& gm, const Player& player,
                                                const Effect& effect) {
  std::vector<Command> moves;
  MoveLister(gm, player, effect, moves, gm.SimulationMode()).ListAll();
  return moves;
}

}  // namespace diraraz
