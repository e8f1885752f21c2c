// The rule sets of the three online periods: what the server sent last, or the built-in ones.

#include <algorithm>
#include <array>

#include "base/log.h"
#include "base/string_format.h"
#include "engine/rule_set.h"
#include "foundation/save/save_data.h"
#include "platform/scene/app_state.h"
#include "platform/store/prefs.h"

namespace diraraz::SaveData {
namespace {

using enum RuleType;

// The sets already loaded in this run; an empty place means that its period has not been asked for
// yet.
struct OnlineRules {
  std::array<std::optional<RuleSet>, static_cast<int>(DateType::Max)> byPeriod;
};

// A rule set as it was written, with its gaps: `RuleSet` itself would fill them with defaults.
struct WrittenRules {
  std::vector<std::optional<Rule>> rules;

  static void Fields(auto& self, auto&& visit) { visit(self.rules); }
};

// Room type `d` has the number 3, so its period 1 is stored under "OnlineRuleSave3_1".
std::string OnlineRuleKey(RoomType roomType, int dateId) {
  return fmt::format("OnlineRuleSave{}_{}", static_cast<int>(roomType), dateId);
}

RuleSet DecodeWholeRuleSet(std::string_view text) {
  const auto written = StringFormat::Deserialize<WrittenRules>(text).value_or(WrittenRules());
  // Text that cannot be read has become an empty list and fails here too. A gap is refused
  // wherever it stands, since the loop below dereferences each entry.
  if (std::ssize(written.rules) < static_cast<int>(Max) ||
      std::ranges::count(written.rules, std::optional<Rule>()) > 0) {
    throw DecodeError("The online rule set is incomplete");
  }
  RuleSet ruleSet;
  for (const auto& rule : written.rules) ruleSet.rules.push_back(*rule);
  return ruleSet;
}

RuleSet LoadOnlineRule(int dateId) {
  const std::string builtIn = DefaultOnlineRuleString(dateId);
  try {
    // A missing key reads as the built-in text at once; the handler is for stored text that fails
    // to decode. An error in the built-in text itself would leave the handler and reach the
    // caller.
    return DecodeWholeRuleSet(Prefs::GetString(OnlineRuleKey(RoomType::d, dateId), builtIn));
  } catch (const DecodeError& error) {
    LogError("{}", error.what());
    return DecodeWholeRuleSet(builtIn);
  }
}

}  // namespace

std::string DefaultOnlineRuleString(int dateId) {
  const std::vector<Rule> additions[] = {
      {{JokerCount, 2},
       {JokerCounterSpadeThree, 1},
       {FinishCuts, 0},
       {BanMaster, 1},
       {SkipFive, 1},
       {SevenSend, 1},
       {TenThrow, 1}},
      {{Fall, 1}, {Rise, 1}},
      {{CardChengePoorSelect, 1}, {Order, 0}, {ChangeSeats, 2}},
  };
  RuleSet ruleSet = RuleSet::CreateDefaultRuleSet();
  // For `dateId` 2 this applies rows 0, 1 and 2 in turn. The index is unchecked, so `dateId` must
  // not exceed 2.
  for (int period = 0; period <= dateId; ++period) {
    for (const Rule& rule : additions[period]) ruleSet.Set(rule.type, rule.value);
  }
  return StringFormat::Serialize(ruleSet);
}

void SetOnlineRule(RoomType roomType, int dateId, std::string_view stringData) {
  // The text is stored undecoded, so damage shows only when `LoadOnlineRule` reads it.
  Prefs::SetString(OnlineRuleKey(roomType, dateId), stringData);
  Prefs::Flush();
}

const RuleSet& GetOnlineRule(int dateId) {
  std::optional<RuleSet>& ruleSet = AppState<OnlineRules>().byPeriod.at(dateId);
  // Text stored before the first call for a period is still picked up in this run; later text is
  // not, as the filled place is kept. That also keeps the returned reference from changing under
  // its holders.
  if (!ruleSet) ruleSet = LoadOnlineRule(dateId);
  return *ruleSet;
}

}  // namespace diraraz::SaveData
