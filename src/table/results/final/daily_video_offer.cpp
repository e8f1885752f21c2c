/*
 * Leads from the movie button through a question and a video to a request for the coins, and then
 * to a dialog with the new balance. `InitDailyVideo` must come first, as it stores the id that the
 * request sends and fills in the texts of the dialogs. A video not watched to its reward and a
 * request without a reply both end in the error dialog.
 */
#include "table/results/final/daily_video_offer.h"

#include <cmath>

#include <fmt/core.h>

#include "base/log.h"
#include "base/numbers.h"
#include "base/zenkaku_convert.h"
#include "economy/coins/video_json.h"
#include "server/mvc_request_extensions.h"
#include "server/user_custom.h"
#include "services/ads/rewarded_video.h"
#include "session/lobby_state.h"

namespace diraraz {

DailyVideoOffer::DailyVideoOffer(ui::View view, ui::Button movieButton,
                                 std::function<void(int)> showBalance)
    : view_(std::move(view)),
      movieButton_(std::move(movieButton)),
      movieCheckDialog_(view_.Child("movieCheckDialog")),
      movieGetDialog_(view_.Child("movieGetDialog")),
      movieErrorDialog_(view_.Child("movieErrorDialog")),
      showBalance_(std::move(showBalance)) {
  movieButton_.OnClick(*this, [this] { OpenMovieCheckDialog(); });
}

void DailyVideoOffer::InitDailyVideo(int mstDailyCoinId, int coin) {
  mstDailyCoinId_ = mstDailyCoinId;
  const std::optional<OnlineJson>& lobby = LobbyState::Get().OnlineJsonData;
  // Without lobby data the rate is 0, which hides the button below.
  const float rate = lobby ? lobby->daily_coin_video : 0;
  movieButton_.SetActive(coin > 0 && rate > 0);

  const std::string times = ZenkakuConvert::Convert(FormatShortest(rate));
  // The product is cut to whole coins: 5 coins at a rate of 1.5 show as x7.
  const std::string multiplied =
      fmt::format("x{:.0f}", std::trunc(rate * static_cast<float>(coin)));
  movieButton_.SetText(fmt::format("動画視聴で報酬{}倍！", times));
  view_.Child("movieCheckDialog")
      .Label("title")
      .SetText(fmt::format("獲得コイン{}倍のチャンス！", times));
  view_.Label("movieCheckCoinBeforeNum").SetText(fmt::format("x{}", coin));
  view_.Label("movieCheckCoinAfterNum").SetText(multiplied);
  view_.Label("movieCoinGetNum").SetText(multiplied);
}

void DailyVideoOffer::OpenMovieCheckDialog() {
  RewardedVideo::SetUseAdVideo();
  movieCheckDialog_.Ask([this] { ShowVideo(); });
}

void DailyVideoOffer::ShowVideo() {
  RewardedVideo::ShowVideoRequest(*this, loadingObject_.Cover(), [this](bool watched) {
    watched ? GetDailyVideoCoin() : movieErrorDialog_.Open();
  });
}

void DailyVideoOffer::GetDailyVideoCoin() {
  // Without a registered user no request goes out and no dialog opens.
  if (!UserCustom::IsRegistered()) return;
  // Only the id of the bonus is sent along with the player's form; the multiplied amount on screen
  // is worked out here for display.
  MvcRequestExtensions::Post<VideoJson>(*this, Url::Video("GetDailyVideoCoin"),
                                        Form::Player().Add("id", mstDailyCoinId_),
                                        [this](const std::optional<VideoJson>& reply) {
                                          // `coin` in the reply is the player's whole balance, not
                                          // the amount won.
                                          if (reply) return OpenMovieGetDialog(reply->coin);
                                          LogInfo("failure");
                                          movieErrorDialog_.Open();
                                        });
}

void DailyVideoOffer::OpenMovieGetDialog(int balance) {
  view_.Label("haveCoinText").SetText(fmt::format("所持コイン {}", balance));
  // The offer is used up once the coins are paid, so its button goes before the dialog opens.
  movieButton_.SetActive(false);
  movieGetDialog_.Open();
  if (showBalance_) showBalance_(balance);
}

}  // namespace diraraz
