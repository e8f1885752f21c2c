/*
 * Offers a rewarded video in the online home, claims its coins and shows what came. `Open` fills
 * the offer from the lobby's record, `Watch` plays the video, and a watched one goes through
 * `GetOnlineVideoCoin` to `Reward`. The lobby's record is shared state: `Reward` raises its
 * counts, from which the next `Open` works out the tier and the videos left. The steps after the
 * video hold only a weak reference, since the dialog may be gone by then.
 */
#include "economy/coins/online_video_dialog.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/log.h"
#include "foundation/save/save_data.h"
#include "server/mvc_request_extensions.h"
#include "server/user_custom.h"
#include "services/ads/rewarded_video.h"
#include "session/lobby_state.h"

namespace diraraz {
namespace {

// The count's colour is the view's.
constexpr std::string_view kDayCountText = "本日残り<color={}><size=18>{}</size></color>回";

std::optional<OnlineJson>& Lobby() { return LobbyState::Get().OnlineJsonData; }

}  // namespace

OnlineVideoDialog::OnlineVideoDialog(Views views, std::function<void()> onlineVideoLayoutUpdate)
    : dialog_(views.offer),
      rewardDialog_(views.reward),
      movieErrorDialog_(views.error),
      getCoinText_(views.offer.Label("getCoinText")),
      dayCountText_(views.offer.Label("dayCountText")),
      rewardGetCoinText_(views.reward.Label("rewardGetCoinText")),
      onlineVideoLayoutUpdate_(std::move(onlineVideoLayoutUpdate)) {
  dialog_.CloseOn("no");
  views.offer.Button("yes").OnClick(*this, [this] { Watch(); });
  rewardDialog_.CloseOn("ok");
  movieErrorDialog_.CloseOn("ok");
}

std::optional<OnlineJson::MstOnlineVideoDto> OnlineVideoDialog::CurrentTier(
    const OnlineJson& json) {
  std::vector<OnlineJson::MstOnlineVideoDto> tiers = json.onlineVideoList;
  // Sorting a copy leaves the record as it came, and the stable sort keeps rows of equal
  // `max_count` in their order. With limits 10, 3, 5 and a count of 3, the sorted 3, 5, 10 give 5,
  // since the limit must exceed the count.
  std::ranges::stable_sort(tiers, std::less(), &OnlineJson::MstOnlineVideoDto::max_count);
  const auto tier = std::ranges::find_if(
      tiers, [&](const auto& row) { return row.max_count > json.online_video_count; });
  if (tier == tiers.end()) return std::nullopt;
  return *tier;
}

void OnlineVideoDialog::GetOnlineVideoCoin(
    std::function<void(const std::optional<VideoJson>&)> success) {
  if (!UserCustom::IsRegistered()) return;
  MvcRequestExtensions::Post<VideoJson>(Owner::App(), Url::Video("GetOnlineVideoCoin"),
                                        Form::Player(), std::move(success));
}

void OnlineVideoDialog::Open() {
  const std::optional<OnlineJson>& json = Lobby();
  if (!json || !json->OnlineVideoVideoWatchActive()) return;
  const auto tier = CurrentTier(*json);
  getCoinText_.SetText(tier ? fmt::format("{}", tier->volume) : "");
  dayCountText_.SetRichText(
      fmt::format(kDayCountText, dayCountText_.GetText("countColor"),
                  json->onlineVideoDailyMax - json->online_video_daily_count));
  RewardedVideo::SetUseAdVideo();
  dialog_.Open();
}

void OnlineVideoDialog::Watch() {
  if (!dialog_.IsOpen()) return;
  // A video that has been watched is claimed, even when the home has gone by then.
  RewardedVideo::ShowVideoRequest(
      Owner::App(), loadingObject_.Cover(), [self = Weak<OnlineVideoDialog>(this)](bool rewarded) {
        if (rewarded) {
          return GetOnlineVideoCoin([self](const auto& j) { Reward(self, j); });
        }
        if (self) self->movieErrorDialog_.Open();
      });
}

void OnlineVideoDialog::Reward(Weak<OnlineVideoDialog> self, const std::optional<VideoJson>& j) {
  if (!j) {
    if (self) self->movieErrorDialog_.Open();
    return;
  }
  // The balance and the counts belong to the player rather than to the dialog, so they are updated
  // before the check that the dialog still exists.
  SaveData::SetCoin(j->coin);
  if (std::optional<OnlineJson>& json = Lobby()) {
    ++json->online_video_count;
    ++json->online_video_daily_count;
  }
  if (!self) return;
  self->rewardGetCoinText_.SetText(fmt::format("{}", j->getCoin));
  // Runs after the counts have been raised, so that a badge drawn from them is current.
  if (self->onlineVideoLayoutUpdate_) self->onlineVideoLayoutUpdate_();
  self->dialog_.Close();
  self->rewardDialog_.Open();
}

}  // namespace diraraz
