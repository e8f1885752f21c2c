// The ads on screen, for both networks. No server answers, so the saved placement list applies.

#include <algorithm>
#include <array>

#include <gmock/gmock.h>

#include "base/string_format.h"
#include "foundation/sound/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/app.h"
#include "platform/scene/clock.h"
#include "platform/sdk/local/sdk_journal.h"
#include "platform/sdk/local/sdk_script.h"
#include "platform/store/prefs.h"
#include "server/config/remote_settings.h"
#include "services/ads/ad_banner.h"
#include "services/ads/ad_interstitial_load_manager.h"
#include "services/ads/ad_mute.h"
#include "services/ads/ad_video.h"
#include "services/ads/forced_ad_network.h"
#include "services/ads/rewarded_video.h"
#include "session/stamps/stamp_record.h"
#include "support/driver.h"
#include "support/layout_checks.h"
#include "support/sight.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tests tell by these texts what is up: the loading cover, a running video or the
// interstitial.
constexpr const char* kCoverText = "広告を読み込んでいます";
constexpr const char* kVideoText = "報酬まで";
constexpr const char* kInterstitialText = "ゲームに戻ります";

// Added as persistent, so the video and the banner outlive a change of scene. The music gives the
// ads something to mute.
struct Root : Component {
  Root() {
    AdManager::InitializeAdmob();
    AdManager::Initialize();
    SoundManager::PlayBgm(Sound::Name::briefing);
  }

  AdVideo adVideo;
  AdBanner adBannerTop;
};

// The scene that asks for ads. Loading a scene takes it away, together with its cover and its
// interstitial manager.
struct OfferScene : Component, Singleton<OfferScene> {
  OfferScene() : Singleton(this) {}

  ui::Screen view{"tests/services/OfferScene.qml"};
  AdLoadingEffect loading;
  AdInterstitialLoadManager interstitial;
};

// Each test runs once for each network, the parameter being the placement type of that network.
class Ads : public testing::TestWithParam<int> {
 protected:
  static void Boot() {
    // Turns the default placements over to the network under test. The list must be saved before
    // Root is added, as Root's constructor starts the ad manager.
    AdJson list = AdJson::Default();
    for (AdDto& placement : list.adList) placement.type = GetParam();
    Prefs::SetString("AdManager.LastData", StringFormat::Serialize(list));
    Scenes::AddPersistent<Root>();
    BootScene<OfferScene>();
  }

  Ads() {
    app.SetFrameLength(0.05);
    // Wired once, to the scene that was booted. After a test loads another scene, its offer button
    // no longer leads to Request.
    scene()->view.Button("offer").OnClick(*scene(), [this] { Request(); });
  }

  static Weak<OfferScene> scene() { return OfferScene::Instance(); }
  static bool IsAdMob() { return GetParam() == kAdMobType; }
  static std::string Network() { return IsAdMob() ? "AdMob" : "MAX"; }
  static std::string Other() { return IsAdMob() ? "MAX" : "AdMob"; }
  // The ads are the game's own, so nothing on screen says which network served one.
  static bool NamesANetwork() {
    return std::ranges::any_of(sight::Texts(), [](const std::string& text) {
      return std::ranges::any_of(std::array{"AdMob", "MAX", "Max", "AppLovin"},
                                 [&](const char* name) { return text.find(name) != text.npos; });
    });
  }
  static bool ShowsTheMark() { return !sight::WithText("広告").empty(); }
  static bool MusicPlays() { return !AudioSource::Audible().empty(); }
  static int Watched() {
    return StampRecord::GetKey(StampRecord::kNowVer, StampRecordType::MovieWatchCount);
  }

  // The outcome goes into the fixture, but the request belongs to the scene: if the scene goes
  // first, nothing is added to `results`.
  void Request(std::function<bool()> loadEndCheck = {}) {
    RewardedVideo::SetUseAdVideo();
    const auto keep = [this](bool rewarded) { results.push_back(rewarded); };
    RewardedVideo::ShowVideoRequest(*scene(), scene()->loading.Cover(), keep, loadEndCheck);
  }

  // Returns with the video running and the music muted. The caller lets the video end or closes
  // it, and AwaitMusic waits for either.
  void StartVideo() {
    app.Tap("動画を見る");
    app.WaitFor(kVideoText);
    EXPECT_FALSE(MusicPlays());
  }

  void AwaitMusic() { app.WaitUntil(MusicPlays, 8); }

  // The steps let a newly loaded scene settle in, and the second that follows gives the ad time to
  // load.
  void LoadInterstitial() {
    app.Step(2);
    scene()->interstitial.LoadResultInterstitial();
    app.Wait(1);
  }

  // Ads look the same on both networks, so one set of pictures is enough.
  void Screenshot(std::string_view name) {
    if (IsAdMob()) app.Screenshot(name);
  }

  // Declared before `app` and so destroyed after it, which keeps it valid for a callback that runs
  // while the driver shuts down.
  std::vector<bool> results;
  Driver app{{.boot = Boot}};
};

INSTANTIATE_TEST_SUITE_P(Networks, Ads, testing::Values(kAdMobType, kMaxType),
                         [](const auto& info) {
                           return info.param == kAdMobType ? "AdMob" : "Max";
                         });

TEST_P(Ads, AVideoRewardsOnlyWhenWatchedToTheEnd) {
  StartVideo();
  EXPECT_TRUE(ShowsTheMark());
  EXPECT_FALSE(NamesANetwork());
  app.Wait(2);
  Screenshot("ad_video");
  app.WaitFor("ご視聴ありがとうございました");
  Screenshot("ad_video_watched");
  AwaitMusic();
  EXPECT_THAT(results, ElementsAre(true));

  StartVideo();
  app.TapNamed("closeAd");
  AwaitMusic();
  // Leaves time for a late reward from the closed video. The list must still hold only the first
  // one.
  app.Wait(6);
  EXPECT_THAT(results, ElementsAre(true));

  StartVideo();
  AwaitMusic();
  EXPECT_THAT(results, ElementsAre(true, true));
  EXPECT_EQ(Watched(), 2);

  // Revenue is reported for each video opened, rewarded or not: three lines here, against two
  // videos counted as watched. Only MAX also has its impressions logged as analytics events.
  const std::string revenue = IsAdMob() ? "admob_sdk 0.01 USD [||]"
                                        : "applovin_max_sdk 0.01 USD [house|max-rewarded|default]";
  EXPECT_THAT(SdkJournal::Lines("attribution"),
              testing::ElementsAreArray(std::vector(3, "attribution revenue " + revenue)));
  EXPECT_EQ(
      SdkJournal::Count("analytics event ad_impression ad_platform=AppLovin ad_source=house "
                        "ad_unit_name=max-rewarded ad_format=rewarded value=0.01 currency=USD"),
      IsAdMob() ? 0 : 3);
}

TEST_P(Ads, AVideoHoldsTheGameAndOutlivesItsScene) {
  int backPresses = 0;
  int offers = 0;
  App::BackPressed().Subscribe(Owner::App(), [&] { ++backPresses; });
  // This counter joins the fixture's handler, so the tap in StartVideo both opens the video and
  // counts 1. A key press that got through to the button would make it 2.
  scene()->view.Button("offer").OnClick(*scene(), [&] { ++offers; });
  StartVideo();
  const double gameTime = Time::Scaled();
  app.PressEscape();
  app.PressKeys("Return Space P");
  EXPECT_EQ(offers, 1) << "the main button lies under the video";
  EXPECT_FALSE(app.CanTap("動画を見る"));
  Scenes::Load("Test");
  app.Wait(1);
  EXPECT_TRUE(app.Sees(kVideoText));
  // A second has passed and the scene has changed, yet the game's clock must not have moved at
  // all.
  EXPECT_EQ(Time::Scaled(), gameTime);

  AwaitMusic();
  // The video ran to its end, but the scene that asked for it is gone, so no result is delivered.
  EXPECT_THAT(results, IsEmpty());
  EXPECT_GT(Time::Scaled(), gameTime);
  // The Escape pressed during the video must not reach the game; only the one after it counts.
  EXPECT_EQ(backPresses, 0);
  app.PressEscape();
  EXPECT_EQ(backPresses, 1);
}

TEST_P(Ads, WithNoFillARequestFailsAfterTenSecondsAndALaterOneWorks) {
  app.AllowError("no fill");
  SdkScript::Get().fill = false;
  Request();
  app.Wait(9.8);
  Screenshot("ad_loading");
  EXPECT_THAT(results, IsEmpty());
  EXPECT_FALSE(app.CanTap("動画を見る"));
  // Together with the 9.8 seconds above this makes 10.1, just past the limit of ten.
  app.Wait(0.3);
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_TRUE(MusicPlays());
  // Repeated attempts have to be spaced out: eight loads at most since the start.
  EXPECT_LE(SdkJournal::Count(Network() + " load"), 8);

  SdkScript::Get().fill = true;
  StartVideo();
}

TEST_P(Ads, AWaitEndsWithoutAVideoWhenReplacedRefusedOrOrphaned) {
  AdLoadingEffect first;
  RewardedVideo::ShowVideoRequest(*scene(), first.Cover(), [](bool) { ADD_FAILURE(); });
  // The second request takes over, so the first loses its cover and its callback must never run.
  // The check that keeps answering false then stops the video, and the request ends with a single
  // false.
  Request([] { return false; });
  EXPECT_FALSE(first.IsActive());
  app.Wait(11);
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_FALSE(app.Sees(kCoverText));

  AdVideo::Instance()->LoadAd();
  Request();
  // The scene goes while its request is waiting. Even past the ten seconds no result may be added
  // and no video may open over the new scene.
  Scenes::Load("Test");
  app.Wait(11);
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_EQ(SdkJournal::Count(Network() + " show"), 0);
}

TEST_P(Ads, ARewardJustAfterTheClosePaysButAStrayOneDoesNot) {
  // The ad now closes after a second, before it has paid, and the test delivers the reward by
  // hand. Coming right after the close, it still counts.
  SdkScript::Get().closeAfter = 1;
  StartVideo();
  AwaitMusic();
  AdVideo::Instance()->OnAdRewarded();
  app.Step();
  EXPECT_THAT(results, ElementsAre(true));

  // No video is waiting for this reward. If it were remembered, the next video, which also closes
  // early, would wrongly be paid.
  AdVideo::Instance()->OnAdRewarded();
  StartVideo();
  AwaitMusic();
  EXPECT_THAT(results, ElementsAre(true));
}

TEST_P(Ads, VideosWorkAgainAfterOneFailsToOpen) {
  app.AllowError("failed to open");
  SdkScript::Get().failToOpen = true;
  Request();
  // The opening has been tried once the mute is on; putting the switch back sooner could let the
  // ad open after all.
  app.WaitUntil(AdMute::ForceMuteBGM);
  SdkScript::Get().failToOpen = false;
  // The failed ad leaves the music muted. It is still silent one second before the limit and must
  // come back without help after it.
  app.Wait(AdMute::kForceMuteTimeMax - 1);
  EXPECT_FALSE(MusicPlays());
  AwaitMusic();

  if (IsAdMob()) {
    Request();  // Finds the spent ad, and has it replaced.
    app.Step(2);
    EXPECT_TRUE(MusicPlays());
  }
  StartVideo();
  AwaitMusic();
  EXPECT_THAT(results, ElementsAre(true));
}

TEST_P(Ads, ADevelopersChoiceOfNetworkHoldsForOneVideo) {
  RewardedVideo::SetUseAdVideo();
  app.Wait(4);
  AdNetworkOverride::Set(IsAdMob() ? ForcedAdNetwork::Max : ForcedAdNetwork::AdMob);
  StartVideo();
  EXPECT_EQ(SdkJournal::Count(Other() + " show"), 1);
  EXPECT_EQ(SdkJournal::Count(Network() + " show"), 0);
  AwaitMusic();
  app.Wait(1);
  // The choice was used up by the first video, so this one comes from the network in the saved
  // list.
  StartVideo();
  EXPECT_EQ(SdkJournal::Count(Network() + " show"), 1);
}

TEST_P(Ads, TheInterstitialCoversMutesAndLetsGo) {
  // With nothing loaded, showing must not leave the game waiting behind the cover.
  scene()->interstitial.ShowResultInterstitial();
  EXPECT_FALSE(scene()->interstitial.IsLoading());

  for (int game = 0; game < 2; ++game) {
    LoadInterstitial();
    scene()->interstitial.ShowResultInterstitial();
    // At 1.4 seconds the cover is up and the music still plays; by 2.4 the ad has opened and muted
    // it.
    app.Wait(1.4);
    EXPECT_TRUE(app.Sees(kCoverText) && MusicPlays() && !app.Sees(kInterstitialText));
    app.Wait(1);
    EXPECT_FALSE(MusicPlays());
    Screenshot("ad_interstitial");
    app.TapNamed("closeAd");
    app.Step(3);
    EXPECT_TRUE(MusicPlays());
    EXPECT_FALSE(scene()->interstitial.IsLoading());
    Scenes::Load("Test");
  }
}

// In a landscape window an ad covers the whole of it, with its way out in a corner; a window
// turned tall gives it back the portrait column.
TEST_P(Ads, AFullScreenAdCoversALandscapeWindowWhole) {
  app.Resize(kWideWindow.width, kWideWindow.height);
  LoadInterstitial();
  scene()->interstitial.ShowResultInterstitial();
  app.WaitFor(kInterstitialText);
  ExpectLaidOut({"closeAd"});
  // Two levels above the close button is the ad itself, whose box must equal the window. The same
  // node is measured again after the resize, so the open ad has to adapt.
  const ui::Node ad = app.Find("closeAd").Parent().Parent();
  EXPECT_EQ(DrawnBox(ad), QRectF(0, 0, kWideWindow.width, kWideWindow.height));
  EXPECT_GT(DrawnBox(app.Find("closeAd")).left(), 0.9 * kWideWindow.width);

  app.Resize(kPortraitWindow.width, kPortraitWindow.height);
  app.Step();
  EXPECT_EQ(DrawnBox(ad), QRectF(0, 0, kPortraitWindow.width, kPortraitWindow.height));
  app.TapNamed("closeAd");
}

// A developer's choice of network outlasts its game, until a video is next asked for.
TEST_P(Ads, ADevelopersChoiceOfNetworkHoldsForInterstitialsUntilTheNextVideo) {
  const std::string other = Other();
  AdNetworkOverride::Set(IsAdMob() ? ForcedAdNetwork::Max : ForcedAdNetwork::AdMob);
  // The choice lasts through two games. VideoReadey ends it before the third, which goes back to
  // the listed network.
  for (const std::string& network : {other, other, Network()}) {
    if (network == Network()) RewardedVideo::VideoReadey();
    LoadInterstitial();
    // The journal runs on through the whole test, so each round checks the increase and not the
    // total.
    const int shown = SdkJournal::Count(network + " show");
    scene()->interstitial.ShowResultInterstitial();
    app.WaitFor(kInterstitialText);
    EXPECT_EQ(SdkJournal::Count(network + " show"), shown + 1) << network;
    EXPECT_TRUE(ShowsTheMark());
    EXPECT_FALSE(NamesANetwork());
    app.TapNamed("closeAd");
    app.Step(3);
    Scenes::Load("Test");
  }
}

TEST_P(Ads, TheInterstitialsTimeOutLiftsTheCoverButNotTheAd) {
  // With the limit cut to two seconds, the cover is gone at 2.1 while the ad stays. Nobody closes
  // it, so AwaitMusic also proves that it ends by itself.
  RemoteSettings::Get().adLoadTimeOut = 2;
  LoadInterstitial();
  scene()->interstitial.ShowResultInterstitial();
  app.Wait(2.1);
  EXPECT_FALSE(scene()->interstitial.IsLoading());
  EXPECT_TRUE(app.Sees(kInterstitialText));
  AwaitMusic();
}

TEST_P(Ads, TheBannerWaitsForTheListAndKeepsItsAdWhileHidden) {
  AdBanner::SetAdBanner(true);
  app.WaitUntil(ShowsTheMark, 1);
  EXPECT_FALSE(NamesANetwork());
  Screenshot("ad_banner");
  AdBanner::SetAdBanner(false);
  EXPECT_FALSE(ShowsTheMark());
  AdBanner::SetAdBanner(true);
  Scenes::Load("Test");
  app.Step();
  EXPECT_TRUE(ShowsTheMark());
  // One load serves the whole test, so neither hiding the banner nor changing the scene fetches
  // another ad.
  EXPECT_EQ(SdkJournal::Count(Network() + " load"), 1);
}

}  // namespace
}  // namespace diraraz
