/*
 * Keeps the table of rule names and defaults, and builds, changes, stores and reads rule sets with
 * it. An entry's position is its rule number, so sets grow only at the end, through `FillTo`,
 * which puts defaults into the gaps. `RuleValues` then flattens a set of any length into a full
 * array for quick reading.
 */
#include "engine/rule_set.h"

#include <iterator>
#include <optional>

#include "base/record_codec.h"

namespace diraraz {
namespace {

struct RuleInfo {
  std::string_view name;
  int defaultValue;
};

// In the order of `RuleType`.
constexpr RuleInfo kRules[] = {
    {"RoundMax", 3},
    {"PlayerCount", 4},
    {"RevolutionMaster", 1},
    {"PareRevolution", 1},
    {"RevolutionCount", 1},
    {"StairsRevolution", 1},
    {"ReversalRevolution", 2},
    {"RevolutionJoker", 1},
    {"RevolutionSelect", 0},
    {"Coupdetat", 0},
    {"Omen", 0},
    {"RevolutionThreeSeven", 0},
    {"StairsMaster", 1},
    {"StairsMin", 3},
    {"StairsOverlap", 0},
    {"StairsCardEffect", 1},
    {"Emperor", 0},
    {"CutsMaster", 1},
    {"EightCuts", 1},
    {"EightCutsFourCunter", 0},
    {"Sandstorm", 0},
    {"Ambulance", 0},
    {"RolloverNeck", 0},
    {"ElevenBack", 1},
    {"ElevenBackPowerful", 0},
    {"JokerMaster", 1},
    {"JokerCount", 1},
    {"JokerEffect", 2},
    {"JokerCounterSpadeThree", 0},
    {"CardChengeMaster", 1},
    {"CardChenge", 0},
    {"CardChengePoorSelect", 0},
    {"CardChengePoorJoker", 1},
    {"NaturalDisaster", 0},
    {"CPULevel", 0},
    {"Order", 1},
    {"ChangeSeats", 0},
    {"Shuffle", 2},
    {"BlindCard", 0},
    {"FinishCuts", 1},
    {"Pass", 1},
    {"BoundMaster", 1},
    {"BoundSult", 1},
    {"BoundNumber", 0},
    {"BoundSultAndNumber", 0},
    {"BoundMulti", 0},
    {"BoundCount", 1},
    {"BanMaster", 0},
    {"BanStrongCard", 1},
    {"BanEightCut", 0},
    {"BanJoker", 1},
    {"BanSpadeThree", 1},
    {"BanTwelveBomber", 0},
    {"BanElevenBack", 0},
    {"BanSevenSend", 0},
    {"BanTenThrow", 0},
    {"Fall", 0},
    {"Rise", 0},
    {"ReverseNine", 0},
    {"ReverseTwelve", 0},
    {"SkipFive", 0},
    {"SkipThirteen", 0},
    {"SevenSend", 0},
    {"TenThrow", 0},
    {"TwelveBomber", 0},
    {"DownNumber", 0},
    {"BanNotThrow", 0},
    {"Max", 0},
};
// Catches a missing or extra row, but not two rows in the wrong order.
static_assert(std::size(kRules) == kRuleSetSize);

RuleInfo InfoOf(RuleType type) {
  // A negative number turns into a huge index here, so one comparison rejects both ends; the
  // result is then an empty name and 0.
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(kRules) ? kRules[index] : RuleInfo{};
}

}  // namespace

std::string_view ToString(RuleType type) { return InfoOf(type).name; }

int RuleSet::GetDefault(RuleType type) { return InfoOf(type).defaultValue; }

RuleSet RuleSet::CreateDefaultRuleSet() {
  RuleSet set;
  set.FillTo(kRuleSetSize);
  return set;
}

void RuleSet::Set(RuleType type, int value) {
  const int index = static_cast<int>(type);
  // On an empty set, setting `PlayerCount` first adds `RoundMax` at 3. The set grows no further
  // than the rule needs, and so stays unequal to a full set with the same readings.
  FillTo(index + 1);
  rules[index] = {type, value};
}

void RuleSet::WriteTo(RecordWriter& writer) const { EncodeFields(writer, rules); }

void RuleSet::ReadFrom(RecordReader& reader) {
  // Optional entries keep a nil apart from a rule whose value is 0.
  std::vector<std::optional<Rule>> entries;
  DecodeFields(reader, entries);
  rules.clear();
  // Lays down the defaults first, so that a nil entry below can fall back on the one in its place.
  // The set keeps the length that was read.
  FillTo(static_cast<int>(entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) rules[i] = entries[i].value_or(rules[i]);
}

RuleValues::RuleValues(const RuleSet& rules) {
  for (std::size_t index = 0; index < values_.size(); ++index) {
    // `Get` supplies the default where the set is short. The values are copied, so later changes
    // to the set do not show here.
    values_[index] = rules.Get(static_cast<RuleType>(index));
  }
}

void RuleSet::FillTo(int size) {
  rules.reserve(size);
  // Never shortens a set: with enough entries already there, nothing changes.
  while (std::ssize(rules) < size) {
    const auto type = static_cast<RuleType>(rules.size());
    rules.push_back({type, GetDefault(type)});
  }
}

}  // namespace diraraz
