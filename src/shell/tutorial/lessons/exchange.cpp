// The exchange, and then a whole round that goes over all that the lessons have taught.
#include "shell/tutorial/lessons/lessons.h"

namespace diraraz {

// clang-format off
Lesson Lessons::Exchange() {
  // The first offer arrives before node 0 begins, so the choice of cards to give is set up in the
  // opening event. The cards ♣5 and ♠6 stand in the page's arrows, in the prompt and in the offer
  // that TutorialChoices builds, and all three must agree. After that the filter stays on, so each
  // prompt has to name the script's move. Nodes without pages go straight to their prompt. Node 35
  // asks for ♦8 as move 36, and as that clears the field, node 36 follows at once with the next
  // lead. No node ends the lesson, so the result pages lead to the ending.
  return {
    .summary = "ラウンド前の交換と、仕上げの1戦",
    .flowInitEvent = {.directOverwrite = OverwriteSpot::Exchange, .addCardChange = true},
    .tutorialTurnNodes = {
      {.turn = 0,
       .pages = {
         {Opponents, "カード交換",
          "2ラウンド目からは、まずカードを交換します。\n"
          "*大富豪と大貧民*は2枚ずつ、\n"
          "*富豪と貧民*は1枚ずつです。"},
         {Opponents, "勝った人ほど有利",
          "大貧民と貧民は、*いちばん強いカード*から\n"
          "順に渡さなければなりません。\n"
          "大富豪と富豪は、*好きなカード*を渡せます。"},
         {.focus = Hand, .title = "あなたは大富豪",
          .text = "正面の大貧民に渡す2枚を選びます。\n"
                  "ペアにならない弱いカードがおすすめです。\n"
                  "♦3は、最初の親になれるので残しましょう。",
          .arrows = "♣5 ♠6"}},
       .prompt = "*♣5*と*♠6*を1枚ずつタップして、\n"
                 "*「交換」*を押しましょう。"},

      {.turn = 1,
       .pages = {
         {.focus = Hand, .title = "強いカードが届きました",
          .text = "大貧民から*♦A*と*♦2*を受け取りました。\n"
                  "仕上げに、これまでに覚えたことを使って\n"
                  "1番上がりを目指しましょう！",
          .arrows = "♦A ♦2"}},
       .prompt = "あなたが親です。\n"
                 "まずは弱い*♦3*から出しましょう。"},

      {.turn = 6,
       .prompt = "場は5のペアです。\n"
                 "*♠9*と*♥9*のペアを出しましょう。"},

      {.turn = 10,
       .prompt = "11バック中です。5より小さいペアは\n"
                 "ないので、*「パス」*しましょう。"},

      {.turn = 14,
       .prompt = "2を3枚出せば勝てますが、\n"
                 "もったいないので*「パス」*しましょう。"},

      {.turn = 18,
       .prompt = "あせらず、もう一度*「パス」*です。\n"
                 "強いカードは終盤に役立ちます。"},

      {.turn = 22,
       .prompt = "ここで反撃です！\n"
                 "*♠2*を出して、親をねらいましょう。"},

      {.turn = 26,
       .prompt = "親になりました。\n"
                 "弱い*♠7*を出しておきましょう。"},

      {.turn = 31,
       .prompt = "11バック中でも、Jokerは最強です。\n"
                 "*Joker*を出しましょう。"},

      {.turn = 35,
       .prompt = "*♦8*で8切りをしましょう。\n"
                 "親のまま、手札を1枚減らせます。"},

      {.turn = 36,
       .prompt = "続けてあなたの番です。\n"
                 "*♣10*を出しましょう。"},

      {.turn = 41,
       .prompt = "交換でもらったカードの出番です。\n"
                 "*♣A*と*♦A*のペアを出しましょう。"},

      {.turn = 45,
       .prompt = "残りは4枚です。\n"
                 "いちばん弱い*♠Q*を出しましょう。"},

      {.turn = 49,
       .prompt = "♠の縛りがかかっていて、♣2も♦2も\n"
                 "出せません。*「パス」*しましょう。"},

      {.turn = 53,
       .prompt = "取っておいた*♣2*と*♦2*のペアで、\n"
                 "親を取り返しましょう。"},

      {.turn = 57,
       .prompt = "最後の1枚です。\n"
                 "*♣K*を出して上がりましょう！"}},

    .resultPages = {
      {Result, "大富豪を守りました！",
       "お見事です！　これで基本はばっちりです。\n"
       "タイトルの*「シングル」*から、\n"
       "CPUとの対戦に挑戦してみましょう。"}},

    .recap = {"2ラウンド目からはカードを交換する",
              "大貧民と貧民は、強いカードを渡す",
              "大富豪と富豪は、好きなカードを渡す"}};
}
// clang-format on

}  // namespace diraraz
