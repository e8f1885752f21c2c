// The joker as a stand-in and by itself. The lesson ends when the learner has used both.
#include "shell/tutorial/lessons/lessons.h"

namespace diraraz {

// clang-format off
Lesson Lessons::Joker() {
  // Nothing here replaces an offer or lifts the filter, so the learner gets the script's moves
  // throughout, and the prompts must name them: move 5 after node 4, the pass at 9 and the single
  // joker at 13. Node 0 has no prompt and lets play run on once it is read. Node 16 comes after
  // the three passes that follow the joker, and ends the lesson. Cards in `arrows` are parsed as
  // cards of the hand, while the plays of an example go to the view in a notation of their own, so
  // the two are not interchangeable.
  return {
    .summary = "最強の切り札、2つの使い方",
    .tutorialTurnNodes = {
      {.turn = 0,
       .pages = {
         {.focus = Hand, .title = "切り札のJoker",
          .text = "*Joker*は、2つの使い方ができる特別なカードです。\n"
                  "ふだんは1枚だけですが、今回は2枚入りで、\n"
                  "どちらもあなたの手札にあります。",
          .arrows = "JK JK2"}}},

      {.turn = 4,
       .pages = {
         {.focus = FieldAndHand, .title = "3枚そろわない？",
          .text = "場は4が3枚です。\n"
                  "ところが、手札の9は2枚しかありません。\n"
                  "こんなときこそJokerの出番です。",
          .arrows = "♥9 ♦9"},
         {None, "使い方１　ほかのカードの代わり",
          "Jokerは、ほかのカードと一緒に出すと\n"
          "*どのカードの代わり*にもなります。",
          {{"C4 H4 D4", "H9 D9 J"}, "Jokerが3枚目の9になります"}}},
       .prompt = "*♥9*、*♦9*と、右端の*Joker*を\n"
                 "まとめて出しましょう。"},

      {.turn = 8,
       .pages = {
         {Field, "強さは代わりのカードと同じ",
          "代わりに使ったJokerは、9として数えます。\n"
          "Qは9より強いので、相手に返されました。"}},
       .prompt = "Qより強い3枚の組は作れません。\n"
                 "*「パス」*を押しましょう。"},

      {.turn = 12,
       .pages = {
         {FieldAndHand, "使い方２　1枚で出す",
          "場は、数字でいちばん強い2です。\n"
          "でも、1枚で出したJokerは*2よりも強く*、\n"
          "革命や11バックの間も最強のままです。"}},
       .prompt = "*Joker*を出して、\n"
                 "2に勝ちましょう！"},

      {.turn = 16,
       .pages = {
         {None, "親になれました！",
          "だれもJokerには勝てず、場が流れました。\n"
          "どうしても親になりたいときに頼れる1枚です。"},
         {None, "階段にも使える",
          "Jokerは、*階段の足りないカード*の\n"
          "代わりにもなります。",
          {{"S5 J S7"}, "Jokerが♠6になります"}}},
       .ends = true}},

    .recap = {"Jokerは、どのカードの代わりにもなる",
              "1枚で出せば、2よりも強い",
              "ここぞという場面まで取っておこう"}};
}
// clang-format on

}  // namespace diraraz
