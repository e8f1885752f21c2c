/*
 * Supplies the missions, rewards and line rules of both cards from constant tables; no player's
 * progress is kept here. The caller passes progress in as `isDone`, a test by cell number, and the
 * line functions run it over the cells that `CellsOf` gives. The number of complete lines is in
 * turn what `NextReward` takes.
 */
#include "economy/missions/mission_card.h"

#include <algorithm>

namespace diraraz::MissionCard {
namespace {

using enum MissionBingoRecordType;

constexpr BingoMissionData kBeginner[] = {
    {true, SetMyRule1, "Ｍｙルール１を\n設定する",
     "シングルのルール確認で、Ｍｙルール１の設定を変更しよう！"},
    {true, PlaySingleOnce, "シングルを\n１回プレイする",
     "好きなルールでシングルを最後までプレイしよう！"},
    {true, PlayOnlineOnce, "オンラインを\n１回プレイする",
     "オンラインに参加してみよう！\n最後までプレイするとミッション達成だよ。"},
    {true, Complete3Missions, "ミッションを\n３つクリアする",
     "他のミッションをすべてクリアしよう。"},
};

// The position here is the cell number that `kLineCells` uses, so moving an entry changes which
// lines it completes: the last one, cell 8, lies on RowDown, ColRight and BackSlash.
constexpr BingoMissionData kBingo[] = {
    {false, LoginFor3Days, "３日ログインする",
     "ポルタリオに３日ログインしよう！\n連続じゃなくても大丈夫だよ。"},
    {false, PlaySingle3Times, "シングルを\n３回プレイする",
     "シングルで遊ぼう！\n自分の好きなルールでＣＰＵと遊べるよ。"},
    {false, PlayOnline9Times, "オンラインを\n９回プレイする",
     "オンラインで遊ぼう！結果に応じてランクが上がるよ。"},
    {false, PlayLimitOnce, "スコアアタックを\n１回プレイする",
     "スコアアタックで遊んでみよう！最高得点を競うモードだよ。"},
    {false, PlayFriendOnce, "フレンドを\n１回プレイする",
     "ルーム名と合言葉をシェアして、フレンドで遊んでみよう！"},
    {false, Use200Coins, "200コイン使う",
     "コインは、オンラインでフリーコインを使い切ったあとの参加料や、スタンプ・エフェクトの購入で使"
     "うよ！"},
    {false, UseStampOrEffectOnce, "スタンプかエフェクトを\n１回使う",
     "オンラインやフレンドで、スタンプ・エフェクトを使ってみよう！"},
    {false, CheckYourRecord, "戦績を確認する",
     "戦績を見てみよう！細かいプレイデータが確認できるよ。"},
    {false, Complete8Missions, "ミッションを\n８つクリアする",
     "他のミッションをすべてクリアしよう。"},
};

// Coins and stamps alternate, 120 coins in all. The size is fixed by `kMaxLine`, so an entry left
// out would compile and pay 0 coins.
constexpr MissionReward kRewards[kMaxLine] = {
    {RewardType::Coin, 0, 20},  {RewardType::Stamp, 55, 1}, {RewardType::Coin, 0, 20},
    {RewardType::Stamp, 56, 1}, {RewardType::Coin, 0, 30},  {RewardType::Stamp, 57, 1},
    {RewardType::Coin, 0, 50},  {RewardType::Stamp, 58, 1},
};

// By the value of `BingoLineName`.
constexpr std::array<std::array<int, 3>, kMaxLine> kLineCells = {{
    {2, 5, 8},
    {1, 4, 7},
    {0, 3, 6},
    {0, 1, 2},
    {3, 4, 5},
    {6, 7, 8},
    {2, 4, 6},
    {0, 4, 8},
}};

using enum BingoLineName;
// Has to name each line exactly once, because `CountLines` walks it too: a line missing here would
// never count.
constexpr BingoLineName kEffectOrder[] = {RowUp,     RowCenter, RowDown,   ColLeft,
                                          ColCenter, ColRight,  BackSlash, Slash};

bool IsComplete(BingoLineName line, const std::function<bool(int)>& isDone) {
  return std::ranges::all_of(CellsOf(line), isDone);
}

}  // namespace

std::span<const BingoMissionData> BeginnerMissions() { return kBeginner; }
std::span<const BingoMissionData> BingoMissions() { return kBingo; }
std::span<const MissionReward> Rewards() { return kRewards; }

std::array<int, 3> CellsOf(BingoLineName line) { return kLineCells[static_cast<int>(line)]; }

// With cells 0, 1, 2, 3, 4 and 6 done this gives 3: RowUp, ColLeft and Slash.
int CountLines(const std::function<bool(int cell)>& isDone) {
  return static_cast<int>(std::ranges::count_if(
      kEffectOrder, [&](BingoLineName line) { return IsComplete(line, isDone); }));
}

// With cells 0, 1, 2, 3 and 6 done and `cells` holding 6, the result is ColLeft alone: RowUp is
// complete but does not touch cell 6. A line through several of `cells` is still listed once, and
// empty `cells` give no lines.
std::vector<BingoLineName> LinesThrough(const std::function<bool(int cell)>& isDone,
                                        const std::vector<int>& cells) {
  std::vector<BingoLineName> lines;
  for (const BingoLineName line : kEffectOrder) {
    const auto through = [&](int cell) { return std::ranges::find(cells, cell) != cells.end(); };
    if (IsComplete(line, isDone) && std::ranges::any_of(CellsOf(line), through)) {
      lines.push_back(line);
    }
  }
  return lines;
}

// 0 lines give the first 20 coins, 3 lines give stamp 56, and 8 lines are held to index 7, stamp
// 58.
const MissionReward& NextReward(int completeLines) {
  return kRewards[std::clamp(completeLines, 0, kMaxLine - 1)];
}

}  // namespace diraraz::MissionCard
