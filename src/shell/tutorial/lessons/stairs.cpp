// Runs. The learner has two, and the lesson ends when both are played.
#include "shell/tutorial/lessons/lessons.h"

namespace diraraz {

// clang-format off
Lesson Lessons::Stairs() {
  // The opening event replaces the first offer, since that arrives before node 0 begins. Besides
  // ♠4 ♠5 ♠6 it then holds three copies with a gap each, so that the learner has to tap the cards
  // one by one, as the prompt says. The prompt and TutorialChoices must name the same cards. That
  // holds for this offer only: the run at node 5 is the script's single move. Node 2 has no prompt
  // and waits only until it is read. Node 9 comes after the three moves that follow the second
  // run, and ends the lesson.
  return {
    .summary = "同じマークの続いた数字をまとめて出す",
    .flowInitEvent = {.directOverwrite = OverwriteSpot::FirstStairs},
    .tutorialTurnNodes = {
      {.turn = 0,
       .pages = {
         {Hand, "階段とは",
          "*同じマーク*で*数字が続く3枚以上*のカードは、\n"
          "まとめて出せます。これを*階段*といいます。",
          {{"S4 S5 S6"}, "すべて♠で、4・5・6と続いています"}},
         {Hand, "マークに注意",
          "数字が続いていても、\n"
          "*マークがそろっていない*と階段になりません。",
          {.plays = {"S4 S5 H6"}, .note = "♥がまざっているので出せません", .refused = true}}},
       .prompt = "*♠4*、*♠5*、*♠6*を1枚ずつタップして、\n"
                 "*「出す」*を押しましょう。"},

      {.turn = 2,
       .pages = {
         {FieldAndSigns, "階段には階段で",
          "場が階段になると、右に目印が出ます。\n"
          "次の人が出せるのは、\n"
          "*同じ枚数の、もっと強い階段*だけです。"}}},

      {.turn = 5,
       .pages = {
         {Field, "階段の強さ",
          "階段は、*いちばん弱いカード*どうしで比べます。\n"
          "4から始まる階段に、相手は5から始まる階段を\n"
          "出しました。マークは場と違ってもかまいません。"},
         {.focus = FieldAndHand, .title = "Aと2もつながる",
          .text = "階段は強さの順につながるので、\n"
                  "*K・A・2*も階段になります。\n"
                  "ただし、2から3へはつながりません。",
          .arrows = "♣K ♣A ♣2"}},
       .prompt = "*♣K*、*♣A*、*♣2*の階段を\n"
                 "出しましょう。"},

      {.turn = 9,
       .pages = {
         {Hand, "一気に6枚！",
          "たった2回で、手札が6枚も減りました。\n"
          "カードが配られたら、\n"
          "まず階段がないか探してみましょう。"},
         {None, "階段でも革命",
          "*4枚以上の階段*を出すと*革命*が起こり、\n"
          "カードの強さが逆になります。",
          {{"H3 H4 H5 H6"}, "弱いカードが多いときに効果的です"}}},
       .ends = true}},

    .recap = {"同じマークで続く3枚以上が階段",
              "階段には、同じ枚数の強い階段を出す",
              "4枚以上の階段で革命が起こる"}};
}
// clang-format on

}  // namespace diraraz
