#include "table/results/final/result_final_node.h"

#include <fmt/core.h>

#include "base/zenkaku_convert.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/sprites/sprite_manager.h"
#include "session/record_content.h"
#include "session/table_mode.h"

namespace diraraz {

ResultFinalNode::ResultFinalNode(ui::View row, const RoundEndPlayerData& player, int grade)
    : ResultNodeBase(std::move(row), player, SpriteManager::GetRankSprite(player.afterRankBonus),
                     grade) {
  view.Set("isWinner", data.afterRankBonus == 1);
  ShowPoint(data.afterPointBonus);
  ShowAwards();
  if (IsUser() && TableMode::SingleMode() && FinishedFirst()) ShowWinStreak();
}

void ResultFinalNode::SlideIn() const {
  view.Animator("slideAnimator").Play(FinishedFirst() ? "SlideIn1st" : "SlideIn");
}

bool ResultFinalNode::CoinAnimeStart(int getCoin) const {
  if (getCoin <= 0) return false;
  const ui::View coins = view.Child("coins");
  coins.Label("coinText").SetText(std::to_string(getCoin));
  coins.SetActive(true);
  coins.Animator().Play("Play");
  SoundManager::PlaySe(Sound::Name::coin);
  return true;
}

void ResultFinalNode::ShowAwards() const {
  std::vector<std::string> icons;
  for (const MissionType mission : data.getAward) {
    const std::string icon = SpriteManager::GetMissionSprite(mission);
    if (!icon.empty()) icons.push_back(icon);
  }
  view.Set("masterIconImageList", icons);
}

void ResultFinalNode::ShowWinStreak() const {
  const int streak = RecordContent::Single().GetKey(RecordType::NowRensho);
  if (streak <= 0) return;
  const ui::Label winStreakText = view.Label("winStreakText");
  winStreakText.SetRichText(
      fmt::format("<size=16>{}</size> 連勝中", ZenkakuConvert::Convert(streak)));
  winStreakText.SetActive(true);
}

}  // namespace diraraz
