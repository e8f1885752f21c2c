/*
 * Checks how a view passes its events to listeners, when a launcher reports a failure, and how
 * often each game mode gets an interstitial. The listeners add single letters to one shared text,
 * which therefore shows both who was told and in what order.
 */
#include "services/ads/ad_launcher.h"

#include "server/config/remote_settings.h"
#include "services/ads/ad_interstitial_load_manager.h"
#include "services/ads/ad_manager.h"
#include "services/ads/views/ad_view_base.h"
#include "session/table_mode.h"
#include "support/request_test.h"
#include "support/wire.h"

namespace diraraz {
namespace {

// Writes its name into a shared text at every load and failure.
struct Listener : AdEventBase {
  // Keeps a reference to the text, which must outlive the listener. A test may replace `note`
  // later, and both overrides then call the new one.
  Listener(std::string& heard, char name) : note([&heard, name] { heard += name; }) {}
  void OnAdLoaded() override { note(); }
  void OnAdFailedToLoad() override { note(); }

  std::function<void()> note;
};

class AdLauncherTest : public RequestTest {
 protected:
  std::string heard;
  Listener a{heard, 'a'};
  AdViewBase view{"view", "ads/max_banner"};
};

TEST_F(AdLauncherTest, ListenersHearLastToFirstWhateverTheyDoMeanwhile) {
  Listener thrower(heard, 't');
  thrower.note = [] { throw std::runtime_error("ignored"); };
  auto doomed = std::make_unique<Listener>(heard, 'x');
  Listener meddler(heard, 'm');
  meddler.note = [&] {
    heard += 'm';
    doomed.reset();
    view.CloseAd({});
  };

  // Told from last to first, m writes its letter, destroys x and closes the ad; a follows, t
  // throws, x is skipped and a is heard again from the first list. That makes "maa", and the
  // second event finds nobody left to tell.
  view.LoadAd({&a, doomed.get(), &thrower});
  view.ShowAd({&a, &meddler});
  view.OnAdLoaded();
  view.OnAdLoaded();
  EXPECT_EQ(heard, "maa");
}

TEST_F(AdLauncherTest, FailsBeforeTheListAndIsSilentWithoutAPlacement) {
  // The list fetched below has nothing for spot 7. Its one placement is for spot 8, but the only
  // view there does not take it.
  AdLauncher unplaced({7, {&view}, {&a}, /*onEnableOpen=*/true});
  AdLauncher mistyped({8, {&view}, {&a}});
  unplaced.SetActive(true);
  EXPECT_EQ(heard, "");
  // Before the list is in, a load counts as failed, hence the one 'a'. Afterwards a launcher
  // without a usable placement stays silent.
  unplaced.LoadAd();
  EXPECT_EQ(heard, "a");

  server.Answer("/Android/Ad/GetAdList", Wire{kNil, Wire{Wire{1, 8, 1, true, 100}, kNil}}.bytes);
  server.Answer("/Android/Ad/InsertAdvertisingId", Wire{kNil}.bytes);
  AdManager::Initialize();
  Settle();
  for (AdLauncher* launcher : {&unplaced, &mistyped}) {
    launcher->LoadAd();
    launcher->ShowAd();
  }
  EXPECT_EQ(heard, "a");
  EXPECT_EQ(view.Status(), AdStatus::None);
}

TEST_F(AdLauncherTest, EachModeHasItsOwnShareOfInterstitials) {
  RemoteSettings::AdStartPercentCPU.Set(30);
  RemoteSettings::AdStartPercentOnline.Set(0);
  const std::pair<GameMode, int> cases[] = {{GameMode::CPU, 30},
                                            {GameMode::Online, 0},
                                            {GameMode::Limit, 100},
                                            {GameMode::Tutorial, 0},
                                            {GameMode::OnlineMatchingWait, 0}};
  for (const auto& [mode, percent] : cases) {
    TableMode::SetMode(mode);
    int shown = 0;
    for (int i = 0; i < 10'000; ++i) shown += AdInterstitialLoadManager::AdStartJudgment();
    // Out of 10,000 draws, 30 percent means 3000, give or take 300, over six standard deviations.
    // Shares of 0 and 100 must come out exactly.
    EXPECT_NEAR(shown, percent * 100, percent == 30 ? 300 : 0);
    EXPECT_EQ(AdInterstitialLoadManager::AdActiveCheck(), percent > 0);
  }
}

}  // namespace
}  // namespace diraraz
