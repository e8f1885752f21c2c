// Single cards, passing and the clearing of the field. The learner's free lead leaves the script,
// so the lesson has to end with it.
#include "shell/tutorial/lessons/lessons.h"

namespace diraraz {

// clang-format off
Lesson Lessons::Basics() {
  // A prompt after turn N leaves move N + 1 to the learner: the one at turn 2 asks for move 3, the
  // one at 6 for move 7. The free lead is move 19, and its offer arrives before node 18 begins.
  // That is why node 15, the last one before it, already replaces the offer with any single card
  // and lifts the filter. Dragging is off from the start and comes on at turn 6, where the prompt
  // first speaks of it. Node 15 has no prompt, so play goes on once its page is read. Node 19 ends
  // the lesson.
  return {
    .summary = "カードの強さと、出し方・パスのしかた",
    .flowInitEvent = {.dragActive = false},
    .tutorialTurnNodes = {
      {.turn = 0,
       .pages = {
         {None, "大富豪へようこそ！",
          "大富豪は、*手札をいちばん早くなくした人*が\n"
          "勝ちになるカードゲームです。\n"
          "実際に遊びながら覚えていきましょう。"},
         {Hand, "あなたの手札",
          "これがあなたの手札です。\n"
          "左から*弱い順*に並んでいます。"},
         {Hand, "カードの強さ",
          "いちばん弱いのは*3*、数字で最強なのは*2*です。\n"
          "*Joker*は、その2にも勝てる切り札です。\n"
          "マークによる強さの違いはありません。",
          {{"S3 S4 S5 S6 S7 S8 S9 S10 SJ SQ SK SA S2 J"}, "← 弱い　　　　　　　　　　　強い →"}},
         {Opponents, "対戦相手",
          "相手は3人。丸の中の数字は残りの枚数です。\n"
          "*♦3*を持っている人から始めて、\n"
          "反時計回りに順番が回ります。"}}},

      {.turn = 2,
       .pages = {
         {Field, "場にカードを出す",
          "左の相手が♦3を出しました。\n"
          "カードを出すこの場所を*場*といいます。\n"
          "次の人は、*場より強いカード*を出していきます。"}},
       .prompt = "3より強い*♠5*をタップして、\n"
                 "*「出す」*を押しましょう。"},

      {.turn = 6,
       .turnStart = {.dragActive = true},
       .pages = {
         {FieldAndHand, "どんどん強くなる",
          "ひと回りして、場は10になりました。\n"
          "*同じ数字は出せない*ので、\n"
          "次に出せるのはJ以上のカードです。"}},
       .prompt = "*♠Q*を出しましょう。カードを場まで\n"
                 "*ドラッグ*して出すこともできます。"},

      {.turn = 10,
       .pages = {
         {FieldAndHand, "パス",
          "出せるカードがないときは*パス*をします。\n"
          "強いカードを残しておきたいときも、\n"
          "自由にパスできます。"}},
       .prompt = "Aと2は、あとに取っておきましょう。\n"
                 "*「パス」*を押してください。"},

      {.turn = 14,
       .pages = {
         {FieldAndHand, "パスのあとでも出せる",
          "一度パスをしても、順番が回ってくれば\n"
          "またカードを出せます。"}},
       .prompt = "場はAです。取っておいた\n"
                 "*♣2*で勝負しましょう！"},

      {.turn = 15,
       .turnStart = {.directOverwrite = OverwriteSpot::AnySingle, .commandFilterActive = false},
       .pages = {
         {Field, "2は強い！",
          "2に勝てるのはJokerだけです。\n"
          "相手がどうするか、見てみましょう。"}}},

      {.turn = 18,
       .pages = {
         {Field, "場が流れる",
          "ほかの全員がパスすると、\n"
          "場のカードは片づけられます。\n"
          "これを*場が流れる*といいます。"},
         {Hand, "親になろう",
          "場が流れると、最後にカードを出した人が\n"
          "*親*になり、*好きなカード*から始められます。\n"
          "弱いカードを減らすチャンスです。"}},
       .prompt = "あなたが親です。\n"
                 "*好きなカードを1枚*出してみましょう。"},

      {.turn = 19,
       .pages = {
         {Field, "よくできました！",
          "これをくり返して、手札をすべて出しきれば\n"
          "*上がり*です。強いカードで親になり、\n"
          "弱いカードを減らしていくのがコツです。"}},
       .ends = true}},

    .recap = {"場より強いカードを順番に出す",
              "出せないとき、出したくないときはパス",
              "場が流れたら、親が好きなカードを出す"}};
}
// clang-format on

}  // namespace diraraz
