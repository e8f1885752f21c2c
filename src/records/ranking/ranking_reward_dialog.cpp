#include "records/ranking/ranking_reward_dialog.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "foundation/save/save_data.h"
#include "foundation/sound/sound_manager.h"

namespace diraraz {
namespace {

// The balance after the reward, at the ends of its range when the sum lies beyond them.
int CoinAfter(int coin, std::int64_t rewardNum) {
  // Any amount past this span takes the sum past the ends, so it may be cut here without a change.
  constexpr std::int64_t kSpan = std::int64_t{1} << 32;
  const std::int64_t sum = coin + std::clamp(rewardNum, -kSpan, kSpan);
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

RankingRewardDialog::RankingRewardDialog(ui::View view)
    : dialog_(view),
      message_(view.Label("message")),
      value_(view.Label("value")),
      coin_(view.Image("coin")) {
  dialog_.CloseOn("close");
}

void RankingRewardDialog::Open(std::int64_t rewardNum, int rewardType,
                               std::string_view messageString) {
  message_.SetText(messageString);
  value_.SetText(fmt::format("+{}", rewardNum));
  coin_.SetActive(rewardType == kCoin);
  if (rewardType == kCoin) {
    SoundManager::PlaySe(Sound::Name::coin, 1);
    SaveData::SetCoin(CoinAfter(SaveData::Coin(), rewardNum));
  }
  dialog_.Open();
}

}  // namespace diraraz
