// The explanation of every house rule, as rich text. Only the catalogue includes this file.
//
// An option's paragraph is headed by its label in gold, card faces stand in square brackets, and
// notes begin with "※".
#pragma once

#include <string_view>

namespace diraraz::rule_explanations {

// Adjacent literals join into one string, so only a written "\n" breaks a line. The empty line
// here sets the note about the Joker apart from the rule.
inline constexpr std::string_view kPareRevolution =
    "同じ数字のカードを４枚以上場に出すことで、革命になります。\n\n"
    "※[Joker]を含んで出すこともできます。";

// This asks for a run in one suit, such as 5-6-7-8 of hearts, where the text above asks for equal
// numbers. A run of four different suits belongs to `kEmperor`.
inline constexpr std::string_view kStairsRevolution =
    "連続した数字で同じスートのカードを４枚以上出すことで、革命になります。\n\n"
    "※[Joker]を含んで出すこともできます。";

// The lead paragraph says that the second and third labels name the moment when the revolution
// takes effect. That is why the immediate one is answered with weaker cards than those on the
// table and the delayed one with stronger cards.
inline constexpr std::string_view kReversalRevolution =
    "革命が起きたターン中に、もう一度革命を起こしてカードの強さを元に戻すルールです。\n"
    "「即時」と「遅延」は、革命の効果が現れるタイミングを表します。\n\n"
    "<color=#FFBE39>ＯＦＦ</color>\n"
    "革命返しはできません。\n革命が起きると場が流れます。\n\n"
    "<color=#FFBE39>即時</color>\n"
    "場より弱いカードで革命返しができます。\n"
    "※[Joker]を含んで出すこともできます。\n\n"
    "<color=#FFBE39>遅延</color>\n"
    "場より強いカードで革命返しができます。\n"
    "※[Joker]を含んで出すこともできます。\n\n"
    "<color=#FFBE39>なんでも</color>\n"
    "革命を起こせる４枚のカードであれば、強さに関係なく革命返しができます。\n"
    "※[Joker]を含んで出すこともできます。";

// Five equal cards show the difference: the first option gives no revolution, the second does.
inline constexpr std::string_view kRevolutionCount =
    "<color=#FFBE39>４枚</color>\n"
    "カード枚数が４枚の時のみ、革命が発動します。\n\n"
    "<color=#FFBE39>４枚以上</color>\n"
    "カード枚数が４枚以上であれば、革命が発動します。";

// Three 6s answer this revolution, and they are also the cards that set off `kOmen`. The text
// therefore gives the order when both rules are on: the counter comes first, then the Omen's
// effect.
inline constexpr std::string_view kCoupdetat =
    "一度に[９]を３枚出すことで、革命になります。\n\n"
    "クーデターを革命返しするには[６]を３枚出す必要があります。\n"
    "オーメンのルールがＯＮの場合は革命返しを行った上でオーメンの効果が発動します。\n\n"
    "※[Joker]を含んで出すこともできます。";

// After an Omen the special effects stop, revolutions included, so it limits what many of the
// other texts promise.
inline constexpr std::string_view kOmen =
    "一度に[６]を３枚出すことで、革命になります。\n\n"
    "オーメンを発動すると、革命や８切りや縛りなどの特殊な効果が全て発動しなくなります。\n\n"
    "※[Joker]を含んで出すこともできます。";

inline constexpr std::string_view kRevolutionThreeSeven =
    "一度に[７]を３枚出すことで、革命になります。\n\n"
    "※[Joker]を含んで出すこともできます。";

// A run of three is enough here, while `kStairsRevolution` starts at four, so 5-6-7 of one suit is
// a stair but no revolution.
inline constexpr std::string_view kStairsMin =
    "別名：シークエンス、連番　など\n\n"
    "全て同じスートで、連続した数字のカードが３枚以上であれば、階段として場に出すことができます。";

// With 4-5-6 on the table, the overlapping option admits 5-6-7, because 5 beats the weakest card,
// 4. The other option needs a start above 6, such as 7-8-9.
inline constexpr std::string_view kStairsOverlap =
    "<color=#FFBE39>重なる</color>\n"
    "場に出された階段の一番弱い数字より、"
    "ひとつでも強い数字から始まる階段であれば出すことができます。\n\n"
    "<color=#FFBE39>重ならない</color>\n"
    "場に出された階段の一番強い数字より、"
    "ひとつでも強い数字から始まる階段であれば出すことができます。";

// Both paragraphs use the same example: 7-8-9 clears the table only if this option and the 8 rule
// are both on.
inline constexpr std::string_view kStairsCardEffect =
    "階段の中に８切りや11バックなどの効果を持つカードが含まれている場合に、"
    "その効果を発動するか設定できます。\n\n"
    "<color=#FFBE39>ＯＦＦ</color>\n"
    "カードの効果は発動しません。\n"
    "例えば８切りがＯＮでも、[８]を含む階段では場が流れません。\n\n"
    "<color=#FFBE39>ＯＮ</color>\n"
    "カードの効果が発動します。\n"
    "例えば８切りがＯＮなら、[８]を含む階段で場が流れます。";

// The suits must all differ, the reverse of an ordinary stair. It counts as a revolution only
// together with `kStairsRevolution`.
inline constexpr std::string_view kEmperor =
    "全て異なるスートで連続した数字が４枚あれば、階段として場に出すことができます。\n"
    "階段革命がＯＮの場合は、革命にもなります。\n\n"
    "※[Joker]を含む４枚で出すこともできます。";

// This and the next two texts form a set: suit alone, number alone, then both at once. Each
// binding lasts for the rest of the turn.
inline constexpr std::string_view kBoundSult =
    "別名：ロック、カタメ、しとみ\n\n"
    "場のカードと同じスートのカードを出すことで、スート縛りになります。"
    "以降そのターン中は同じスートのカードしか出せなくなります。";

// A 6 played on a 5 starts the binding, after which only a 7 may follow.
inline constexpr std::string_view kBoundNumber =
    "別名：階段縛り、数字縛り\n\n"
    "場のカードと連続した数字のカードを出すことで、数しばになります。"
    "以降そのターン中は連続した続きの数字のカードしか出せなくなります。";

// The 6 of hearts on the 5 of hearts leaves only the 7 of hearts playable.
inline constexpr std::string_view kBoundSultAndNumber =
    "場のカードと同じスートでかつ続きの数字を出すことで、激しばとなります。"
    "以降そのターン中は同じスートで、連続した数字のカードしか出せなくなります。";

// Take a heart and a spade on the table, answered by a heart and a club. Only the third option
// binds, and on hearts alone, because the second needs every suit to match.
inline constexpr std::string_view kBoundMulti =
    "カードを複数枚出した時の縛りを設定できます。\n\n"
    "<color=#FFBE39>ＯＦＦ</color>\n"
    "複数枚出した時は、スートの縛りは発生しません。\n\n"
    "<color=#FFBE39>ＯＮ</color>\n"
    "場のカードとスートが全て一致するカードを出すことで、縛りになります。以降そのターン中は、"
    "縛られたスートを含むカードしか出せなくなります。\n\n"
    "<color=#FFBE39>片しば</color>\n"
    "場のカードとスートが１つでも一致すれば、そのスートで縛りになります。";

inline constexpr std::string_view kEightCuts =
    "別名：８切れ、８流し\n\n"
    "[８]を出すことで、場を流すことができます。\n"
    "次のターンは８切りをしたプレイヤーから開始します。";

// The price is two 4s for each 8: two stop a single 8, four stop a pair. The lead goes to the
// player who stopped it, not to the one who played the 8.
inline constexpr std::string_view kEightCutsFourCunter =
    "８切りが出された時、一度に[４]を２枚出すことで８切りを阻止することができます。"
    "次のターンは４止めを行ったプレイヤーから開始します。\n\n"
    "[８]が２枚の８切りの場合、[４]を４枚出すことで８切りを阻止することができます。";

// The three 3s may be played whatever lies on the table, so this rule sets aside the usual
// comparison of strength.
inline constexpr std::string_view kSandstorm =
    "一度に[３]を３枚出すことで、いつでも場を流すことができます。\n"
    "砂嵐は、場に出ているカードに関係なく発動することができます。\n\n"
    "次のターンは砂嵐をしたプレイヤーから開始します。";

// Exactly two 9s count. The note excludes three or more, since three 9s are the play that
// `kCoupdetat` describes.
inline constexpr std::string_view kAmbulance =
    "一度に[９]を２枚出すことで、場を流すことができます。\n\n"
    "※[９]が３枚以上の場合は９９車にはなりません。\n\n"
    "次のターンは９９車をしたプレイヤーから開始します。";

// Exactly two 6s count, for the same reason: three are the play of `kOmen`.
inline constexpr std::string_view kRolloverNeck =
    "一度に[６]を２枚出すことで、場を流すことができます。\n\n"
    "[６]が３枚以上の場合はろくろ首にはなりません。\n\n"
    "次のターンはろくろ首をしたプレイヤーから開始します。";

inline constexpr std::string_view kElevenBack =
    "別名：Ｊバック、Ｊターン、Ｊリターン、バックジャック、小革命、イレブンジャック、"
    "ジャックダウン　など\n\n"
    "[Ｊ]を出すことで、そのターン中のみカードの強さが逆転します。"
    "次のターンになるとカードの強さは元に戻ります。";

// Exactly three Jacks carry the reversal into the following turn, whereas `kElevenBack` ends with
// its own turn. A fourth Jack loses the stronger effect.
inline constexpr std::string_view kElevenBackPowerful =
    "[Ｊ]を３枚出すことで、そのターンと次のターンの間、カードの強さが逆転します。\n\n"
    "[Ｊ]を４枚以上出しても強化11バックは発動しません。";

// The range of zero to two agrees with what `IsPlayable` accepts for `RuleType::JokerCount`; the
// two must change together.
inline constexpr std::string_view kJokerCount =
    "使用する[Joker]の枚数を０～２枚の内から選択できます。";

// For example, a Joker that stands in for an 8 clears the table only if this setting applies the
// number's effect.
inline constexpr std::string_view kJokerEffect =
    "[Joker]を数字の代用として場に出した場合に、"
    "その代用した数字が持つルールの効果を適用するか設定できます。";

inline constexpr std::string_view kJokerCounterSpadeThree =
    "[Joker]が１枚だけ出された時、[スペードの３]を出すことでスペ３返しとなり、"
    "場を流すことができます。\n\n"
    "次のターンは、スペ３返しを行ったプレイヤーから開始します。";

// The last paragraph fixes the moment: the fall comes as soon as another player finishes first,
// not at the end of the round.
inline constexpr std::string_view kFall =
    "大富豪のプレイヤーが次のラウンドで大富豪になれなかった場合、"
    "強制的に大貧民になってしまうルールです。\n\n"
    "ラウンドの途中であっても、大富豪以外のプレイヤーがあがった時点で大貧民となります。";

// The full-width space pads the two-character ranks to three characters, so that the arrows stand
// in one column.
inline constexpr std::string_view kRise =
    "大貧民のプレイヤーが次のゲームで大富豪になった場合、その時点でラウンドが終了し、"
    "全員の階級が逆になります。\n\n"
    "大富豪→大貧民\n"
    "富豪　→貧民\n"
    "貧民　→富豪\n"
    "大貧民→大富豪";

// The options speak only of the 2; the note above them carries the switch to the 3 while the order
// is reversed. Finishing with the stair K-A-2 passes at the mild level and is banned at the strict
// one.
inline constexpr std::string_view kBanStrongCard =
    "[Joker]を除いて一番強いカード（通常は[２]、"
    "革命中は[３]）であがることを禁止するルールです。"
    "複数枚の中に含まれる場合も対象とするか設定できます。\n\n"
    "※革命中や11バック中は、対象が自動で[２]から[３]に切り替わります。\n\n"
    "<color=#FFBE39>ＯＦＦ</color>\n"
    "[２]であがることができます。\n\n"
    "<color=#FFBE39>やさしい</color>\n"
    "[２]だけであがると禁止あがりとなり、強制的に大貧民になります。\n"
    "[２]を含む階段であがった場合は、禁止あがりにはなりません。\n\n"
    "<color=#FFBE39>きびしい</color>\n"
    "[２]だけであがった場合も、[２]を含む複数枚であがった場合も禁止あがりとなり、"
    "強制的に大貧民になります。";

// Finishing with a 5 and a Joker as a pair is allowed at the mild level and banned at the strict
// one.
inline constexpr std::string_view kBanJoker =
    "[Joker]であがることを禁止するルールです。"
    "複数枚の中に含まれる場合も対象とするか設定できます。\n\n"
    "<color=#FFBE39>ＯＦＦ</color>\n"
    "[Joker]であがることができます。\n\n"
    "<color=#FFBE39>やさしい</color>\n"
    "[Joker]だけであがると禁止あがりとなり、強制的に大貧民になります。\n"
    "他のカードと組み合わせてあがった場合は、禁止あがりにはなりません。\n\n"
    "<color=#FFBE39>きびしい</color>\n"
    "[Joker]だけであがった場合も、"
    "[Joker]を含む複数枚であがった場合も禁止あがりとなり、強制的に大貧民になります。";

// The mild level bans only the counter against a Joker. A final pair of 3s that holds the spade is
// banned at the strict level alone.
inline constexpr std::string_view kBanSpadeThree =
    "スペ３返しであがることを禁止するルールです。\n\n"
    "<color=#FFBE39>ＯＦＦ</color>\n"
    "[スペードの３]であがることができます。\n\n"
    "<color=#FFBE39>やさしい</color>\n"
    "スペ３返しであがると禁止あがりとなり、強制的に大貧民になります。\n"
    "[スペードの３]を含んでいるだけの場合は、禁止あがりにはなりません。\n\n"
    "<color=#FFBE39>きびしい</color>\n"
    "スペ３返しであがった場合も、"
    "[スペードの３]を含むカードであがった場合も禁止あがりとなり、強制的に大貧民になります。";

// Here the levels differ in who is punished, not in which cards count: the declaring player alone,
// or also those whose hands the declaration empties.
inline constexpr std::string_view kBanTwelveBomber =
    "12ボンバーで手札を無くしてあがることを禁止するルールです。\n\n"
    "<color=#FFBE39>ＯＦＦ</color>\n"
    "12ボンバーであがることができます。\n\n"
    "<color=#FFBE39>やさしい</color>\n"
    "数字を宣言したプレイヤー自身があがると禁止あがりとなり、強制的に大貧民になります。\n"
    "宣言によって手札が無くなった他のプレイヤーは、禁止あがりにはなりません。\n\n"
    "<color=#FFBE39>きびしい</color>\n"
    "数字を宣言したプレイヤーだけでなく、"
    "宣言によって手札が無くなった他のプレイヤーも禁止あがりとなります。";

// The note in brackets extends the ban to the three other plays that clear the table, so a new
// rule of that kind would need a place in it.
inline constexpr std::string_view kBanEightCut =
    "８切りであがると禁止あがりとなり、強制的に大貧民になります。\n"
    "（※砂嵐/ろくろ首/９９車も含む）";

inline constexpr std::string_view kBanElevenBack =
    "11バックであがると禁止あがりとなり、強制的に大貧民になります。";

// The exception covers a hand of 7s only, where nothing is left to hand over. `kBanTenThrow` makes
// the same exception for 10s.
inline constexpr std::string_view kBanSevenSend =
    "７渡しでカードを渡してあがると禁止あがりとなり、強制的に大貧民となります。\n\n"
    "手札が[７]だけの場合で、７渡しをせずにあがった場合は、禁止あがりにはなりません。";

inline constexpr std::string_view kBanTenThrow =
    "10捨てでカードを捨ててあがると禁止あがりとなり、強制的に大貧民となります。\n\n"
    "手札が[10]だけの場合で、10捨てをせずにあがった場合は、禁止あがりにはなりません。";

// This widens the other bans to discarded cards: throwing away a 2 as the last card falls under
// `kBanStrongCard`.
inline constexpr std::string_view kBanNotThrow =
    "10捨てや12ボンバーによって捨てられたカードも禁止あがりの対象となります。\n\n"
    "例えば10捨てで[２]を捨ててあがった場合、２あがり禁止の対象となります。";

// Two 5s skip two players, and the one who played them is never skipped. `kSkipThirteen` has the
// same wording for the K.
inline constexpr std::string_view kSkipFive =
    "[５]を出すことで、次のプレイヤーの順番を飛ばすことができます。\n"
    "一度に[５]を複数枚出すことで、出した枚数分だけプレイヤーの順番を飛ばすことができます。\n\n"
    "[５]を出したプレイヤーの順番は飛ばされません。";

inline constexpr std::string_view kSkipThirteen =
    "[Ｋ]を出すことで、次のプレイヤーの順番を飛ばすことができます。\n"
    "一度に[Ｋ]を複数枚出すことで、出した枚数分だけプレイヤーの順番を飛ばすことができます。\n\n"
    "[Ｋ]を出したプレイヤーの順番は飛ばされません。";

// Two 9s still reverse the direction once; they don't cancel each other out.
inline constexpr std::string_view kReverseNine =
    "[９]を出すことでカードを出す順番が逆周りになります。\n\n"
    "一度に[９]を複数枚出しても効果は変わりません。";

inline constexpr std::string_view kReverseTwelve =
    "[Ｑ]を出すことでカードを出す順番が逆周りになります。\n\n"
    "一度に[Ｑ]を複数枚出しても効果は変わりません。";

// After two 7s the first choice allows zero, one or two cards, the second exactly two. `kTenThrow`
// draws the same line for discards.
inline constexpr std::string_view kSevenSend =
    "[７]を出すことで、出した枚数分の手札を次のプレイヤーに渡すことができるルールです。\n\n"
    "<color=#FFBE39>ＯＦＦ</color>\n"
    "７渡しは発動しません。\n\n"
    "<color=#FFBE39>枚数任意</color>\n"
    "出した[７]の枚数を上限に、渡す枚数を選ぶことができます。１枚も渡さないこともできます。\n\n"
    "<color=#FFBE39>枚数固定</color>\n"
    "出した[７]と同じ枚数のカードを必ず渡します。";

inline constexpr std::string_view kTenThrow =
    "[10]を出すことで、出した枚数分の好きな手札を捨てることができるルールです。\n\n"
    "<color=#FFBE39>ＯＦＦ</color>\n"
    "10捨ては発動しません。\n\n"
    "<color=#FFBE39>枚数任意</color>\n"
    "出した[10]の枚数を上限に、捨てる枚数を選ぶことができます。"
    "１枚も捨てないこともできます。\n\n"
    "<color=#FFBE39>枚数固定</color>\n"
    "出した[10]と同じ枚数のカードを必ず捨てます。";

// The count is of declared numbers, not of cards: two Qs name up to two numbers, and everyone, the
// declaring player included, discards all cards of those numbers.
inline constexpr std::string_view kTwelveBomber =
    "[Ｑ]を出すことで数字を宣言し、"
    "自分を含む全てのプレイヤーにその数字のカードを捨てさせるルールです。\n"
    "[Ｑ]１枚につき、数字を１つ宣言できます。\n\n"
    "<color=#FFBE39>ＯＦＦ</color>\n"
    "12ボンバーは発動しません。\n\n"
    "<color=#FFBE39>枚数任意</color>\n"
    "出した[Ｑ]の枚数を上限に、宣言する数を選ぶことができます。"
    "１つも宣言しないこともできます。\n\n"
    "<color=#FFBE39>枚数固定</color>\n"
    "出した[Ｑ]の枚数と同じ数だけ、必ず数字を宣言します。";

// The 6 of hearts may follow the 7 of hearts. At the strict level only the 5 of hearts may come
// next, while the mild one returns to the usual order.
inline constexpr std::string_view kDownNumber =
    "場のカードと同じスートで、１つ下の数字のカードを出すことができるルールです。\n\n"
    "<color=#FFBE39>ＯＦＦ</color>\n"
    "ダウンナンバーは使えません。\n\n"
    "<color=#FFBE39>やさしい</color>\n"
    "ダウンナンバーを使えます。その後も通常どおり、場より強いカードを出すことができます。\n\n"
    "<color=#FFBE39>きびしい</color>\n"
    "ダウンナンバーを使えます。以降そのターン中は、"
    "同じスートで１つ下の数字のカードしか出せなくなります。";

inline constexpr std::string_view kRoundMax =
    "<color=#FFBE39>３ラウンド</color>\n"
    "３ラウンドの合計ポイントで最終順位を決めます。\n\n"
    "<color=#FFBE39>５ラウンド</color>\n"
    "５ラウンドの合計ポイントで最終順位を決めます。\n\n"
    "<color=#FFBE39>エンドレス</color>\n"
    "３ラウンドごとに順位を決めます。その後はポイントをリセットし、"
    "階級を引き継いでゲームを続けます。";

// One ordinary card leaves for each Joker: two Jokers make 54 cards, and removing two leaves 52,
// which is 13 for each of four players.
inline constexpr std::string_view kBlindCard =
    "開始時の手持ちのカードを全員13枚に揃えるために余分なカードを抜くルールです。\n"
    "Jokerを含む場合に適用されるルールで、"
    "Jokerの枚数分通常のカードからランダムにカードが抜き取られます。\n"
    "抜き取られたカードが何であるかは開示されません。";

// The last option depends on ranks from an earlier round, so the text has to name a random start
// for round one.
inline constexpr std::string_view kOrder =
    "<color=#FFBE39>スペードの３</color>\n"
    "[スペードの３]を持っているプレイヤーから開始します。\n\n"
    "<color=#FFBE39>クラブの３</color>\n"
    "[クラブの３]を持っているプレイヤーから開始します。\n\n"
    "<color=#FFBE39>ハートの３</color>\n"
    "[ハートの３]を持っているプレイヤーから開始します。\n\n"
    "<color=#FFBE39>ダイヤの３</color>\n"
    "[ダイヤの３]を持っているプレイヤーから開始します。\n\n"
    "<color=#FFBE39>大貧民</color>\n"
    "大貧民のプレイヤーから開始します。\n"
    "１ラウンド目は、開始するプレイヤーをランダムに決めます。";

inline constexpr std::string_view kChangeSeats =
    "<color=#FFBE39>ＯＦＦ</color>\n"
    "席替えを行いません。\n\n"
    "<color=#FFBE39>大富豪から</color>\n"
    "ラウンドが終わるごとに、大富豪→富豪→貧民→大貧民の順に席替えを行います。\n\n"
    "<color=#FFBE39>大貧民から</color>\n"
    "ラウンドが終わるごとに、大貧民→貧民→富豪→大富豪の順に席替えを行います。\n\n"
    "<color=#FFBE39>ランダム</color>\n"
    "ラウンドが終わるごとに、ランダムに席替えを行います。";

// The balanced deal splits the numbers into seven weak ones, 3 to 9, and six strong ones, 10 to 2,
// with the Jokers among the strong.
inline constexpr std::string_view kShuffle =
    "カードの混ぜ方を設定できます。配られる枚数は変わりません。\n\n"
    "<color=#FFBE39>バランス</color>\n"
    "カードを[３～９]と[10～２,Joker]に分け、"
    "それぞれをシャッフルしてから配ります。弱いカードと強いカードが均等に行き渡ります。\n\n"
    "<color=#FFBE39>リアリティ</color>\n"
    "前のラウンドで流れたカードの山をシャッフルして配ります。一緒に出されたカードは、"
    "ばらけやすくなります。\n"
    "１ラウンド目はランダムに配ります。";

inline constexpr std::string_view kFinishCuts =
    "<color=#FFBE39>ＯＦＦ</color>\n"
    "プレイヤーがあがっても場が流れず、次のプレイヤーは続きから始めます。\n\n"
    "<color=#FFBE39>ＯＮ</color>\n"
    "プレイヤーがあがった時点で場が流れて、次のプレイヤーから始まります。";

// A skipped player counts as having passed, so under the second option `kSkipFive` can shut
// someone out until the table is cleared.
inline constexpr std::string_view kPass =
    "<color=#FFBE39>ＯＦＦ</color>\n"
    "一度パスをしても、次のターンでカードを出すことができます。\n\n"
    "<color=#FFBE39>ＯＮ</color>\n"
    "一度パスを行うとそれ以降は場が流れるまで、カードを出すことができません。\n"
    "またスキップをされた場合もパスの制限の対象となります。";

inline constexpr std::string_view kCardChengePoorSelect =
    "カード交換の際に、大貧民/貧民が渡せるカードが複数ある場合、"
    "渡せるカードを選択することができます。";

inline constexpr std::string_view kCardChengePoorJoker =
    "大貧民/貧民が[Joker]を持っている場合、"
    "カード交換に[Joker]を含めるか選択することができます。";

// It needs a player who is already last in rank, hence the start in round two, and it takes the
// place of the card exchange.
inline constexpr std::string_view kNaturalDisaster =
    "カード配布時の大貧民の手札が全て10以下のカードの場合、"
    "大富豪と大貧民のカードを全て交換するルールです。\n"
    "階級が決まっている２ラウンド目以降からルールが適用されます。\n\n"
    "天変地異が発生した後はカード交換は行われず、そのままゲームを開始します。";

inline constexpr std::string_view kCPULevel =
    "<color=#FFBE39>Lv１</color>\n"
    "初心者向けの強さです。\n\n"
    "<color=#FFBE39>Lv２</color>\n"
    "中級者向けの強さです。場の状況に合わせて柔軟に判断します。\n\n"
    "<color=#FFBE39>Lv３</color>\n"
    "上級者向けの強さです。最短でのあがりを目指してきます。";

}  // namespace diraraz::rule_explanations
