/*
 * Checks where the placement list comes from and how one placement is drawn from it. Fetch scripts
 * the list's reply, starts the manager and settles it, after which Chosen reduces the manager's
 * pick for a spot to an id. The advertising id is reported by a separate request, which the
 * fixture answers in advance so that a test need only think about the list.
 */
#include "services/ads/ad_manager.h"

#include <gmock/gmock.h>

#include "platform/net/reachability.h"
#include "platform/os/device.h"
#include "platform/os/settings.h"
#include "platform/scene/chance.h"
#include "platform/sdk/local/sdk_script.h"
#include "platform/store/prefs.h"
#include "support/request_test.h"
#include "support/wire.h"

namespace diraraz {
namespace {

constexpr int kSpot = 9;
constexpr const char* kListPath = "/Android/Ad/GetAdList";
constexpr const char* kIdPath = "/Android/Ad/InsertAdvertisingId";

class AdManagerTest : public RequestTest {
 protected:
  AdManagerTest() { server.Answer(kIdPath, Wire{kNil}.bytes); }

  void Fetch(const std::string& body, int status = 200, AdManager::Fallbacks fallbacks = {}) {
    server.Answer(kListPath, body, status);
    AdManager::Initialize(std::move(fallbacks));
    // The reply is handled no earlier than in Settle, so the manager must still be loading here.
    EXPECT_EQ(AdManager::Status(), AdStatus::Loading);
    Settle();
  }

  // The id of the spot's placement, or 0.
  static int Chosen(int spot) { return AdManager::Judge(spot).value_or(AdDto{}).id; }

  const std::string list = Wire{kNil, Wire{kNil, Wire{42, kSpot, 1, true, 100, 0, kNil}}}.bytes;
};

TEST(AdDto, FiltersByLanguage) {
  // Names match whole and in any letter case, so "JAPANESE" admits the language and "japan" does
  // not. The two filters with "!" differ only after the comma: with nothing there the language is
  // admitted, with english it is refused.
  const std::pair<const char*, bool> cases[] = {
      {"", true},         {"english, JAPANESE", true},  {"!japanese,", true},
      {"english", false}, {"!japanese,english", false}, {"japan", false}};
  for (const auto& [filter, admitted] : cases) {
    EXPECT_EQ(AdDto{.language = filter}.JudgeLanguage("Japanese"), admitted) << filter;
  }
}

TEST_F(AdManagerTest, DrawsByWeightWithoutNormalising) {
  AdJson weighted;
  // The first three drop out: one is switched off, one belongs to another spot and one is for
  // another language. The weights 30 and 50 leave 20 of 100 for no placement, counted under id 0.
  // Scaled up to fill the hundred, they would give about 3750 and 6250 instead.
  weighted.adList = {{1, kSpot, 0, false, 100},
                     {2, kSpot + 1, 0, true, 100},
                     {3, kSpot, 0, true, 100, 0, "english"},
                     {4, kSpot, 0, true, 30},
                     {5, kSpot, 0, true, 50}};
  // A fixed seed makes the draws repeat from run to run.
  Chance() = Random(1);
  std::map<int, int> draws;
  for (int i = 0; i < 10'000; ++i) ++draws[AdManager::Judge(kSpot, weighted).value_or(AdDto{}).id];
  EXPECT_EQ(draws.size(), 3u);
  EXPECT_NEAR(draws[4], 3000, 200);
  EXPECT_NEAR(draws[5], 5000, 200);
  EXPECT_NEAR(draws[0], 2000, 200);
}

TEST_F(AdManagerTest, TakesTheServersListAndSendsNoIdentity) {
  Fetch(list);
  // A second start must add no request: the list and the id are each sent for once.
  AdManager::Initialize();
  Settle();
  EXPECT_EQ(Chosen(kSpot), 42);
  // The server's list replaces the default one, which does have a banner, instead of adding to it.
  EXPECT_EQ(Chosen(kBannerSpot), 0);
  EXPECT_THAT(server.Requests(),
              testing::UnorderedElementsAre(
                  std::string(kListPath) + " ",
                  std::string(kIdPath) + " advertisingId=" + Device::AdvertisingId()));
}

TEST_F(AdManagerTest, ANilReplyAndADamagedSaveGiveTheDefaultList) {
  Prefs::SetString("AdManager.LastData", "damaged");
  Fetch(Wire(kNil).bytes);
  EXPECT_EQ(AdManager::Status(), AdStatus::Loaded);
  for (const int spot : {kBannerSpot, kResultInterstitialSpot, kRewardedVideoSpot}) {
    EXPECT_NE(Chosen(spot), 0);
  }
}

TEST_F(AdManagerTest, FailsWithNothingToFallBackOnAndReportsTheIdAgainLater) {
  // The failed report must leave its saved mark at 0, or a later start would not send the id
  // again.
  server.Answer(kIdPath, "", 500);
  Fetch("", 500, {.useDefaultData = {}});
  EXPECT_EQ(AdManager::Status(), AdStatus::FailedToLoad);
  EXPECT_EQ(Prefs::GetInt("QL.User.InsertAdvertisingId", 0), 0);
}

TEST_F(AdManagerTest, SettlesAtOnceWithoutANetwork) {
  Settings::Override(kServerUrlSetting, "http://game.example");
  Reachability::Override(NetworkReachability::NotReachable);
  AdManager::Initialize();
  // Checked without a Settle, because Initialize itself has to finish when nothing can be reached.
  EXPECT_EQ(AdManager::Status(), AdStatus::Loaded);
}

TEST_F(AdManagerTest, WaitsFiveSecondsForAMissingAdapter) {
  // Two ready adapters are not enough, so only the time limit ends the wait: still on at 4.9
  // seconds, over at 5.1.
  SdkScript::Get().readyAdapters = 2;
  AdManager::InitializeAdmob();
  RunFor(4.9);
  EXPECT_FALSE(AdManager::IsAdmobInitialized());
  RunFor(0.2);
  EXPECT_TRUE(AdManager::IsAdmobInitialized());
}

}  // namespace
}  // namespace diraraz
