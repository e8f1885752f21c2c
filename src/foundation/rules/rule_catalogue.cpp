/*
 * Holds the fixed tables of the house rules and answers questions about them. Option arrays feed
 * the rules, rules form one array per category, and `kPacks` binds each array to its category. The
 * tables hold no player's choice: `HasMasterAndOff` and `IsInUse` fetch the stored value from
 * `RuleSettingManager` for the page and mode they are given. The position of an entry carries
 * meaning in several places, so rows cannot be reordered freely.
 */
#include "foundation/rules/rule_catalogue.h"

#include <algorithm>

#include "foundation/rules/rule_explanations.h"
#include "foundation/rules/rule_setting_manager.h"

namespace diraraz {
namespace {

namespace help = rule_explanations;
using enum RuleType;
using Option = RuleData::Data;

// Each option pairs a label with the value that is stored. The label `なし` is also what dims a row
// in the editor, whatever its value.
constexpr Option kSwitch[] = {{なし, 0}, {あり, 1}};
constexpr Option kCounterTimings[] = {{なし, 0}, {"遅延", 1}, {"即時", 2}, {"なんでも", 3}};
constexpr Option kRevolutionSizes[] = {{"４枚", 0}, {"４枚以上", 1}};
// Value and position differ: `あり` is option 1 but stores 3, so options are looked up by value with
// `FindOption`.
constexpr Option kOnIsThree[] = {{なし, 0}, {あり, 3}};
constexpr Option kOverlaps[] = {{"重なる", 0}, {"重ならない", 1}};
constexpr Option kMultiBinds[] = {{なし, 0}, {あり, 1}, {"片しば", 2}};
constexpr Option kJokerCounts[] = {{なし, 0}, {"１枚", 1}, {"２枚", 2}};
constexpr Option kOnIsTwo[] = {{なし, 0}, {あり, 2}};
constexpr Option kStrictness[] = {{なし, 0}, {"やさしい", 1}, {"きびしい", 2}};
// The stored numbers run the other way here: `あり` is 0 and `なし` is 1, so a nonzero value does not
// mean `あり`.
constexpr Option kOnIsZero[] = {{なし, 1}, {あり, 0}};
constexpr Option kCardCounts[] = {{なし, 0}, {"枚数任意", 1}, {"枚数固定", 2}};
// The endless option must stay last, as the editor drops the last one in a friend room.
constexpr Option kRoundCounts[] = {{"３", 3}, {"５", 5}, {"エンドレス", -1}};
constexpr Option kStarters[] = {
    {"スペードの３", 4}, {"クラブの３", 3}, {"ハートの３", 2}, {"ダイヤの３", 1}, {"大貧民", 0}};
constexpr Option kSeatChanges[] = {
    {なし, 0}, {"大富豪から", 1}, {"大貧民から", 2}, {"ランダム", 3}};
// There is no value 0, so a stored 0 matches nothing and the editor shows the first option,
// `リアリティ`.
constexpr Option kShuffles[] = {{"リアリティ", 1}, {"バランス", 2}};
constexpr Option kCpuLevels[] = {{"Lv１", 0}, {"Lv２", 1}, {"Lv３", 2}};

// While a category has a required rule, only such rules can light its tile, by a nonzero value;
// its optional ones are passed over.
constexpr bool kRequired = true;
constexpr bool kOptional = false;

// Optional, so that switching the master on does not light a category whose required rules are all
// 0. The empty help text hides the help button. `HasMasterAndOff` and the editor take the first
// rule as the master, so this entry has to lead its array.
constexpr RuleData Master(RuleType type) { return {type, kBatchOnOff, "", kOptional, kSwitch}; }

constexpr RuleData kRevolutionRules[] = {
    Master(RevolutionMaster),
    {PareRevolution, "革命", help::kPareRevolution, kRequired, kSwitch},
    {StairsRevolution, "階段革命", help::kStairsRevolution, kRequired, kSwitch},
    {ReversalRevolution, "革命返し", help::kReversalRevolution, kOptional, kCounterTimings},
    {RevolutionCount, "革命枚数", help::kRevolutionCount, kOptional, kRevolutionSizes},
    {Coupdetat, "クーデター", help::kCoupdetat, kRequired, kSwitch},
    {Omen, "オーメン", help::kOmen, kRequired, kSwitch},
    {RevolutionThreeSeven, "ナナサン革命", help::kRevolutionThreeSeven, kRequired, kSwitch},
};

constexpr RuleData kStairsRules[] = {
    Master(StairsMaster),
    {StairsMin, "階段", help::kStairsMin, kRequired, kOnIsThree},
    {StairsOverlap, "階段の強さ", help::kStairsOverlap, kOptional, kOverlaps},
    {StairsCardEffect, "階段中のカード効果", help::kStairsCardEffect, kOptional, kSwitch},
    {Emperor, "エンペラー", help::kEmperor, kRequired, kSwitch},
};

constexpr RuleData kBoundRules[] = {
    Master(BoundMaster),
    {BoundSult, "スート縛り", help::kBoundSult, kRequired, kSwitch},
    {BoundNumber, "数しば", help::kBoundNumber, kRequired, kSwitch},
    {BoundSultAndNumber, "激しば", help::kBoundSultAndNumber, kRequired, kSwitch},
    {BoundMulti, "両しば", help::kBoundMulti, kOptional, kMultiBinds},
};

constexpr RuleData kCutsRules[] = {
    Master(CutsMaster),
    {EightCuts, "８切り", help::kEightCuts, kRequired, kSwitch},
    {EightCutsFourCunter, "４止め", help::kEightCutsFourCunter, kOptional, kSwitch},
    {Sandstorm, "砂嵐", help::kSandstorm, kRequired, kSwitch},
    {Ambulance, "９９車", help::kAmbulance, kRequired, kSwitch},
    {RolloverNeck, "ろくろ首", help::kRolloverNeck, kRequired, kSwitch},
};

constexpr RuleData kElevenBackRules[] = {
    {ElevenBack, "11バック", help::kElevenBack, kRequired, kSwitch},
    {ElevenBackPowerful, "強化11バック", help::kElevenBackPowerful, kRequired, kSwitch},
};

constexpr RuleData kJokerRules[] = {
    Master(JokerMaster),
    {JokerCount, "Jokerの枚数", help::kJokerCount, kRequired, kJokerCounts},
    {JokerEffect, "Jokerの効果", help::kJokerEffect, kOptional, kOnIsTwo},
    {JokerCounterSpadeThree, "スペ３返し", help::kJokerCounterSpadeThree, kOptional, kSwitch},
};

constexpr RuleData kFallRules[] = {
    {Fall, "都落ち", help::kFall, kRequired, kSwitch},
    {Rise, "下剋上", help::kRise, kRequired, kSwitch},
};

constexpr RuleData kBanRules[] = {
    Master(BanMaster),
    {BanStrongCard, "２あがり禁止", help::kBanStrongCard, kRequired, kStrictness},
    {BanJoker, "Jokerあがり禁止", help::kBanJoker, kRequired, kStrictness},
    {BanSpadeThree, "スペ３あがり禁止", help::kBanSpadeThree, kRequired, kStrictness},
    {BanTwelveBomber, "12ボンバーあがり禁止", help::kBanTwelveBomber, kRequired, kStrictness},
    {BanEightCut, "８切りあがり禁止", help::kBanEightCut, kRequired, kOnIsTwo},
    {BanElevenBack, "11バックあがり禁止", help::kBanElevenBack, kRequired, kOnIsTwo},
    {BanSevenSend, "７渡しあがり禁止", help::kBanSevenSend, kRequired, kSwitch},
    {BanTenThrow, "10捨てあがり禁止", help::kBanTenThrow, kRequired, kSwitch},
    {BanNotThrow, "捨てたカードを含める", help::kBanNotThrow, kRequired, kOnIsZero},
};

constexpr RuleData kSkipRules[] = {
    {SkipFive, "５スキップ", help::kSkipFive, kRequired, kSwitch},
    {SkipThirteen, "13スキップ", help::kSkipThirteen, kRequired, kSwitch},
};

constexpr RuleData kReverseRules[] = {
    {ReverseNine, "９リバース", help::kReverseNine, kRequired, kSwitch},
    {ReverseTwelve, "12リバース", help::kReverseTwelve, kRequired, kSwitch},
};

constexpr RuleData kSevenSendRules[] = {
    {SevenSend, "７渡し", help::kSevenSend, kRequired, kCardCounts},
};

constexpr RuleData kTenThrowRules[] = {
    {TenThrow, "10捨て", help::kTenThrow, kRequired, kCardCounts},
};

constexpr RuleData kTwelveBomberRules[] = {
    {TwelveBomber, "12ボンバー", help::kTwelveBomber, kRequired, kCardCounts},
};

constexpr RuleData kDownNumberRules[] = {
    {DownNumber, "ダウンナンバー", help::kDownNumber, kRequired, kStrictness},
};

// None of these is required and there is no master, so `IsInUse` is true whatever values are
// stored.
constexpr RuleData kProgressRules[] = {
    {RoundMax, "ラウンド数", help::kRoundMax, kOptional, kRoundCounts},
    {BlindCard, "ブラインドカード", help::kBlindCard, kOptional, kSwitch},
    {Order, "スタート", help::kOrder, kOptional, kStarters},
    {ChangeSeats, "席替え", help::kChangeSeats, kOptional, kSeatChanges},
    {Shuffle, "シャッフル", help::kShuffle, kOptional, kShuffles},
    {FinishCuts, "あがり流し", help::kFinishCuts, kOptional, kSwitch},
    {Pass, "パスの制限", help::kPass, kOptional, kOnIsZero},
};

// With a master and no required rule, the category is in use exactly when the master is not 0.
constexpr RuleData kCardChengeRules[] = {
    Master(CardChengeMaster),
    {CardChengePoorSelect, "貧民のカード選択", help::kCardChengePoorSelect, kOptional, kSwitch},
    {CardChengePoorJoker, "Jokerを交換しない", help::kCardChengePoorJoker, kOptional, kOnIsZero},
    {NaturalDisaster, "天変地異", help::kNaturalDisaster, kOptional, kSwitch},
};

constexpr RuleData kCpuRules[] = {
    {CPULevel, "ＣＰＵレベル", help::kCPULevel, kOptional, kCpuLevels},
};

// `GetRulePack` indexes this array by the category's number, so the order must be that of the
// enumerators. The flag must be true just where the array starts with a `Master` entry. The last
// pack has no rules, so nothing may read its first rule.
constexpr RulePack kPacks[] = {
    {RuleCategory::_革命, true, kRevolutionRules},
    {RuleCategory::_階段, true, kStairsRules},
    {RuleCategory::_縛り, true, kBoundRules},
    {RuleCategory::_８切り, true, kCutsRules},
    {RuleCategory::_11バック, false, kElevenBackRules},
    {RuleCategory::_Joker, true, kJokerRules},
    {RuleCategory::_都落ち, false, kFallRules},
    {RuleCategory::_禁止あがり, true, kBanRules},
    {RuleCategory::_スキップ, false, kSkipRules},
    {RuleCategory::_リバース, false, kReverseRules},
    {RuleCategory::_７渡し, false, kSevenSendRules},
    {RuleCategory::_10捨て, false, kTenThrowRules},
    {RuleCategory::_12ボンバー, false, kTwelveBomberRules},
    {RuleCategory::_ダウンナンバー, false, kDownNumberRules},
    {RuleCategory::_ゲーム進行, false, kProgressRules},
    {RuleCategory::_カード交換, true, kCardChengeRules},
    {RuleCategory::_ＣＰＵレベル, false, kCpuRules},
    {RuleCategory::_初期化, false, {}},
};

constexpr std::string_view kCategoryNames[] = {
    "革命",       "階段",           "縛り",       "８切り",     "11バック",     "Joker",
    "都落ち",     "禁止あがり",     "スキップ",   "リバース",   "７渡し",       "10捨て",
    "12ボンバー", "ダウンナンバー", "ゲーム進行", "カード交換", "ＣＰＵレベル", "初期化",
    "Max"};

// These compare counts only; two swapped entries would still compile.
static_assert(std::ssize(kPacks) == static_cast<int>(RuleCategory::Max));
static_assert(std::size(kCategoryNames) == std::size(kPacks) + 1);

}  // namespace

const RuleData::Data* RuleData::FindOption(int value) const {
  const auto found = std::ranges::find(dataArray, value, &Data::value);
  // Points into `dataArray`, so a caller can subtract `data()` to get the index; null when no
  // option has the value.
  return found == dataArray.end() ? nullptr : &*found;
}

bool RulePack::HasMasterAndOff(int ruleIndex, bool inGame, bool inLimit) const {
  // `hasMaster` is tested first, which keeps `front()` from an empty array.
  return hasMaster && RuleSettingManager::GetRuleKey(ruleDataArray.front().ruleType, ruleIndex,
                                                     inGame, inLimit) == 0;
}

bool RulePack::IsInUse(int ruleIndex, bool inGame, bool inLimit) const {
  if (HasMasterAndOff(ruleIndex, inGame, inLimit)) return false;
  // An empty pack passes this test too, so the reset tile counts as in use on every page.
  if (std::ranges::none_of(ruleDataArray, &RuleData::isRequired)) return true;
  // With the master at 1, `革命返し` at 2 and the required rules at 0, the result is false, because
  // `革命返し` is optional.
  return std::ranges::any_of(ruleDataArray, [&](const RuleData& rule) {
    return rule.isRequired &&
           RuleSettingManager::GetRuleKey(rule.ruleType, ruleIndex, inGame, inLimit) != 0;
  });
}

std::span<const RulePack> RulePackList() { return kPacks; }

const RulePack& GetRulePack(RuleCategory category) { return kPacks[static_cast<int>(category)]; }

std::string GetRuleCategoryName(int index) {
  // An index of -1 gives the text "-1", while the index of `Max` still finds a name, as the table
  // has one entry more than `kPacks`.
  if (index < 0 || index >= std::ssize(kCategoryNames)) return std::to_string(index);
  return std::string(kCategoryNames[index]);
}

std::string GetRuleCategoryName(RuleCategory category) {
  return GetRuleCategoryName(static_cast<int>(category));
}

std::string GetRuleLabel(const RulePack& pack, const RuleData& rule) {
  std::string label = GetRuleCategoryName(pack.ruleCategory);
  // A rule named like its category is not said twice: `革命` stays `革命`, while `階段革命` becomes `革命 ＞
  // 階段革命`.
  if (label != rule.name) {
    label += " ＞ ";
    label += rule.name;
  }
  return label;
}

RuleCategory WrapRuleCategory(int index) {
  // Not a remainder: anything below 0 goes to the last category and anything past the end to the
  // first, so -3 lands where -1 does. That suits steps of one.
  if (index < 0) index = kRuleCategoryCount - 1;
  if (index >= kRuleCategoryCount) index = 0;
  return static_cast<RuleCategory>(index);
}

}  // namespace diraraz
