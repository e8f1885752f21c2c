// Ranks and points. Its round is already played when the table opens, so all is said over the
// result.
#include "shell/tutorial/lessons/lessons.h"

namespace diraraz {

// clang-format off
Lesson Lessons::Ranks() {
  return {
    .summary = "上がった順で決まる階級とポイント",
    .resultPages = {
      {Result, "ラウンドの結果",
       "これは、あるラウンドが終わったところです。\n"
       "上がった順に、*大富豪・富豪・貧民・大貧民*の\n"
       "4つの階級が決まります。"},
      {Result, "あなたは大富豪！",
       "富豪だったあなたは、1番に上がって\n"
       "*大富豪*になりました。ちなみに、\n"
       "最初のラウンドは全員が*平民*で始まります。"},
      {Result, "都落ち",
       "前の大富豪は、1番に上がれなかったので\n"
       "*大貧民*になりました。これが*都落ち*です。\n"
       "使うかどうかは、ルール設定で選べます。"},
      {Result, "ポイント",
       "早く上がるほど、多くの*ポイント*がもらえます。\n"
       "すべてのラウンドが終わったとき、\n"
       "*合計がいちばん多い人*の優勝です。"}},

    .recap = {"上がった順に階級が決まる",
              "早く上がるほどポイントが多い",
              "合計ポイントで最終順位が決まる"}};
}
// clang-format on

}  // namespace diraraz
