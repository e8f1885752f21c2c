/*
 * Runs the title's video icon from the first request to the paid coins. `Start` hides the icon and
 * asks for the rows; the reply is kept in the app state, sets `endTime_` and brings the icon out.
 * From then on `Update` derives the countdown and the availability from `endTime_`. A tap goes
 * through `VideoFlagOn` to the offer, `VideoShow` plays the video, and `Claim` posts for the
 * coins, shows them and starts the next cool-down. With no stored reply, `Update` and both taps do
 * nothing.
 */
#include "economy/coins/video_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "base/log.h"
#include "platform/scene/app_state.h"
#include "platform/scene/clock.h"
#include "server/mvc_request_extensions.h"
#include "server/user_custom.h"
#include "services/ads/rewarded_video.h"

namespace diraraz {
namespace {

constexpr int kNoRank = -1;  // The title's video is not for a game.
constexpr double kLongest = 1e9;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
// The icon's sway is a short one, so that the title draws little more than a second a minute.
constexpr double kBeckonEverySeconds = 60;

struct State {
  std::optional<VideoJson> json;
};

// A time from the server that is not a number counts as none, and one beyond all measure as never.
double Sane(double seconds) {
  // `std::clamp` would pass a NaN through, so it is tested first. The limit of 1e9 is below the
  // largest 32-bit `int`, 2147483647, which keeps the cast in `GetRestTime` in range.
  return std::isnan(seconds) ? 0 : std::clamp(seconds, -kLongest, kLongest);
}

void Post(const Owner& owner, std::string_view action, const Form& form,
          std::function<void(const VideoJson&)> success, std::function<void()> failure = {}) {
  // Neither callback runs without a player id, so `failure` does not report that case.
  if (!UserCustom::IsRegistered()) return;
  MvcRequestExtensions::Post<VideoJson>(
      owner, Url::Video(action), form,
      [success = std::move(success),
       failure = std::move(failure)](const std::optional<VideoJson>& reply) {
        if (reply) return success(*reply);
        LogInfo("failure");
        if (failure) failure();
      });
}

Form CoinForm(int rank, VideoPlace video) {
  return Form::Player().Add("rank", rank).Add("video", static_cast<int>(video));
}

}  // namespace

std::string VideoCountdown(double rest) {
  const auto whole = static_cast<long long>(Sane(rest));
  // 3725 seconds give 3725 / 3600 = 1 hour, 62 % 60 = 2 minutes and 3725 % 60 = 5 seconds.
  return fmt::format("{:02}:{:02}:{:02}", whole / kSecondsPerHour % 60,
                     whole / kSecondsPerMinute % 60, whole % 60);
}

VideoManager::VideoManager(Views views)
    : icon_(std::move(views.icon)),
      iconAnimator_(icon_.Animator("iconAnimator")),
      videoTimeTexts_(icon_.Label("videoTimeTexts")),
      videoCoinNum_(icon_.Label("videoCoinNum")),
      apealParent_(icon_.Child("apealParent")),
      movieTimeParent_(icon_.Child("movieTimeParent")),
      offerCoins_(views.offer.Label("videoOfferCoins")),
      dialog_(views.offer),
      errorDialog_(views.error) {
  ui::Button(icon_).OnClick(*this, [this] { VideoFlagOn(); });
  dialog_.CloseOn("no");
  views.offer.Button("yes").OnClick(*this, [this] { VideoShow(); });
  errorDialog_.CloseOn("ok");
}

void VideoManager::GetMstVideo(const Owner& owner, std::function<void(const VideoJson&)> success) {
  Post(owner, "GetMstCoin", Form::Player(), std::move(success));
}

void VideoManager::GetCoin(const Owner& owner, int rank, VideoPlace video,
                           std::function<void(const VideoJson&)> success) {
  Post(owner, "GetCoin", CoinForm(rank, video), std::move(success));
}

const std::optional<VideoJson>& VideoManager::Json() { return AppState<State>().json; }

void VideoManager::Start() {
  icon_.SetActive(false);
  videoShowResultDialog_ = VideoShowDialog::Instance();
  OpenVideoIcon(VideoPlace::Title);
}

void VideoManager::OpenVideoIcon(VideoPlace videoPlace) {
  videoPlace_ = videoPlace;
  // Dropping the old reply keeps `Update` and the taps idle until the new one has come, so they do
  // not act on the previous cool-down.
  AppState<State>().json.reset();
  GetMstVideo(*this, [this](const VideoJson& j) {
    AppState<State>().json = j;
    const float rest = j.GetRestTime(videoPlace_);
    Init(rest);
    SetAvailable(Sane(rest) <= 0);
    const auto& rows = j.mstVideoCoinDto;
    const std::string coins = rows.empty() ? "" : fmt::format("{}", rows.front().volume);
    videoCoinNum_.SetText(coins);
    offerCoins_.SetText(coins);
    icon_.SetActive(true);
  });
}

void VideoManager::Update() {
  if (!Json()) return;
  const double now = Time::Unscaled();
  const double rest = endTime_ - now;
  SetAvailable(rest <= 0);
  if (rest > 0) {
    videoTimeTexts_.SetTextInSight(VideoCountdown(rest));
    // Makes the icon sway at once when the countdown ends; after that, 60 seconds pass between
    // sways. A covered icon leaves `nextBeckon_` as it is, so a sway that has come due waits until
    // the icon is uncovered.
    nextBeckon_ = 0;
  } else if (now >= nextBeckon_ && !icon_.IsCovered()) {
    iconAnimator_.Play("Beckon");
    nextBeckon_ = now + kBeckonEverySeconds;
  }
}

void VideoManager::SetAvailable(bool available) {
  icon_.Set("available", available);
  apealParent_.SetActive(available);
  movieTimeParent_.SetActive(!available);
}

void VideoManager::VideoFlagOn() {
  // `endTime_` starts at 0, which alone would read as a finished cool-down, so a stored reply is
  // required as well.
  if (!Json() || GetRestTime() > 0) return;
  RewardedVideo::SetUseAdVideo();
  dialog_.Open();
}

void VideoManager::VideoShow() {
  // Checked again, since the reply or the cool-down may have changed while the offer was open.
  if (!Json() || GetRestTime() > 0) return;
  // The coins of a video that has been watched are claimed, even when the title has gone by then.
  RewardedVideo::ShowVideoRequest(Owner::App(), loadingObject_.Cover(),
                                  [self = Weak<VideoManager>(this)](bool rewarded) {
                                    if (rewarded) return Claim(self, kNoRank);
                                    if (self) self->errorDialog_.Open();
                                  });
}

void VideoManager::Claim(Weak<VideoManager> self, int rank) {
  // Read before the request, for the manager may be gone when the reply comes; if it has gone
  // already, the title is assumed.
  const VideoPlace place = self ? self->videoPlace_ : VideoPlace::Title;
  // The offer stays open after a failure, and so does the cool-down that has passed.
  Post(
      Owner::App(), "GetCoin", CoinForm(rank, place),
      [self, place](const VideoJson& j) {
        if (!self) return VideoShowDialog::TakeBalance(j);
        self->OpenGetVideoDialog(j, {});
        self->Init(j.GetRestTime(place));
      },
      [self] {
        if (self) self->errorDialog_.Open();
      });
}

void VideoManager::OpenGetVideoDialog(const VideoJson& j, const std::function<void()>& success) {
  AppState<State>().json = j;
  dialog_.Close();
  if (const Weak<VideoShowDialog> shown = videoShowResultDialog_) {
    shown->SetUp(j);
    shown->Open();
  } else {
    VideoShowDialog::TakeBalance(j);
  }
  if (success) success();
}

void VideoManager::Init(float timeRewardRestTime) {
  // A wait of 90 set at clock time 100 ends at 190, so at 130 `Update` finds 60 left.
  endTime_ = Time::Unscaled() + Sane(timeRewardRestTime);
}

int VideoManager::GetRestTime() const {
  return static_cast<int>(Sane(endTime_ - Time::Unscaled()));
}

}  // namespace diraraz
