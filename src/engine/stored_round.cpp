/*
 * Turns one written round from `kStoredRoundData` into a `KyokuInit` that holds its rules, players
 * and moves. `GetStoredRound` picks the entry, then `LessonRules` makes the rule set and `MovesOf`
 * the move list, which `ParseMoves` reads from text and `TypesOf` labels. Nothing is cached, so
 * each call parses the text again and hands out a fresh record.
 */
#include "engine/stored_round.h"

#include "base/text.h"
#include "engine/notation.h"
#include "engine/stored_round_data.h"

namespace diraraz {
namespace {

constexpr int kRecordVersion = 1;
constexpr int kExchangeTurn = 1;

RuleSet LessonRules(int jokerCount) {
  RuleSet rules = RuleSet::CreateDefaultRuleSet();
  rules.Set(RuleType::Shuffle, 1);
  rules.Set(RuleType::BanEightCut, 1);
  rules.Set(RuleType::Fall, Rule::kOn);
  rules.Set(RuleType::JokerCount, jokerCount);
  rules.rules.pop_back();  // Records of this version have no entry for `Max`.
  return rules;
}

// The lessons hold no effect but the 8's and the jack's.
CommandTypes TypesOf(const CardIds& cards) {
  using enum CommandType;
  // A pass has no cards, so it must leave here, before `cards.front()` is read.
  if (cards.empty()) return {Pass};

  const Hand normal = Hand::From(cards).NormalCards();
  const bool oneNumber = Hand::OfFace(CardUtil::GetNum(cards.front())).ContainsAll(normal);
  // A lone card is `One` whatever its number. Two 5s give `Pair`, and 5 6 7 gives `Stairs`. One
  // matching card is enough for an effect below, so 7 8 9 becomes `Stairs` with `EightCuts`.
  CommandTypes types = {cards.size() == 1 ? One : oneNumber ? Pair : Stairs};
  if (normal.Intersects(Hand::OfFace(8))) types.push_back(EightCuts);
  if (normal.Intersects(Hand::OfFace(kJack))) types.push_back(ElevenBack);
  return types;
}

std::vector<Command> ParseMoves(std::string_view text) {
  std::vector<Command> moves;
  // Every piece in the loop must hold a one-digit player id, one separating character and the
  // cards, which an empty text cannot give.
  if (text.empty()) return moves;
  for (const std::string_view move : Split(text, ", ")) {
    // Skips the id and the character after it: "2 -" is player 2 with no cards. The turn and the
    // type are left to `MovesOf`.
    const std::string_view cards = move.substr(2);
    moves.push_back({.playerId = move.front() - '0',
                     .data = cards == "-" ? CardIds() : CardIds::From(ParseCards(cards))});
  }
  return moves;
}

std::vector<Command> MovesOf(const StoredRoundData& data) {
  std::vector<Command> moves = ParseMoves(data.exchange);
  for (Command& choice : moves) {
    choice.turn = kExchangeTurn;
    choice.type = {CommandType::CardChenge};
  }
  // The exchange choices all share turn 1. The counter is raised before use, so the first move
  // gets turn 2, the next turn 3, and passes count as well.
  int turn = kExchangeTurn;
  for (Command move : ParseMoves(data.moves)) {
    move.turn = ++turn;
    move.type = TypesOf(move.data);
    moves.push_back(move);
  }
  return moves;
}

}  // namespace

StoredRound GetStoredRound(int index) {
  assert(index >= 0 && index < kStoredRoundCount);
  const StoredRoundData& data = kStoredRoundData[index];

  KyokuInit record = {.ruleSet = LessonRules(data.jokerCount),
                      .round = data.round,
                      .reproductionData = MovesOf(data),
                      .ver = kRecordVersion};
  for (const StoredRoundData::Seat& seat : data.seats) {
    // The number of players added so far, so the seats are numbered 0, 1, 2 in the order in which
    // they are written.
    const int order = static_cast<int>(record.player.size());
    const StartHand hand = {Hand::From(ParseCards(seat.hand)), record.ruleSet->AllCardNum()};
    record.player.emplace_back(seat.playerId, std::string(seat.name), seat.job, seat.point, order,
                               order, hand);
  }
  // Stays unset, rather than set to an empty list, when the round has no earlier card order.
  if (!data.beforeNagare.empty()) {
    record.beforeNagare.emplace(data.beforeNagare.begin(), data.beforeNagare.end());
  }
  return {data.title, data.reproduction, std::move(record)};
}

}  // namespace diraraz
