// The purchase of a stamp: what a reply settles, and how the shop of the title carries it out.
#include <climits>

#include <gmock/gmock.h>

#include "base/record_codec.h"
#include "devserver/stamp_catalogue.h"
#include "economy/missions/mission_bingo_record.h"
#include "economy/stamps/stamp_shop_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/scenes/scene_change.h"
#include "server/user_custom.h"
#include "support/driver.h"
#include "support/frame_test.h"
#include "support/sight.h"
#include "support/test_server.h"
#include "support/title.h"

namespace diraraz {
namespace {

using Outcome = StampShopManager::Outcome;

int Spent() { return MissionBingoRecord::GetKey(MissionBingoRecordType::Use200Coins); }

StampShopManager::Purchase Buying(int id, int buy) {
  return {.row = {.id = id, .buy = buy}, .state = StampShopNodeState::Buy};
}

StampJson Reply(int result, std::vector<int> words = {}, std::string error = "") {
  StampJson reply;
  reply.error = std::move(error);
  reply.result = result;
  reply.bitList = std::move(words);
  return reply;
}

using StampPurchaseTest = FrameTest;

TEST_F(StampPurchaseTest, ABoughtStampTakesItsPriceOnceAndNothingMore) {
  struct Case {
    const char* what;
    int coin;
    int buy;
    int coinAfter;
    int spent;
  };
  const Case cases[] = {
      {"a price", 350, 200, 150, 200},
      {"a free stamp", 350, 0, 350, 0},
      {"a negative price makes no coins", 350, -50, 350, 0},
      {"the balance does not wrap", INT_MIN + 10, 100, INT_MIN, 100},
  };
  for (const Case& c : cases) {
    MissionBingoRecord::DeleteAllValue();
    SaveData::SetCoin(c.coin);
    EXPECT_EQ(StampShopManager::SettlePurchase(Buying(7, c.buy), Reply(1, {1 << 6})),
              Outcome::Bought)
        << c.what;
    EXPECT_EQ(SaveData::Coin(), c.coinAfter) << c.what;
    EXPECT_EQ(Spent(), c.spent) << c.what;
  }
}

TEST_F(StampPurchaseTest, ARefusalTakesNothingEvenWithoutItsText) {
  for (const StampJson& reply : {Reply(2), Reply(3), Reply(0, {}, "コインが足りません。")}) {
    SaveData::SetCoin(350);
    EXPECT_EQ(StampShopManager::SettlePurchase(Buying(7, 200), reply), Outcome::Refused);
    EXPECT_EQ(SaveData::Coin(), 350);
    EXPECT_EQ(Spent(), 0);
  }
  EXPECT_EQ(StampShopManager::SettlePurchase(Buying(7, 200), std::nullopt), Outcome::NoReply);
  EXPECT_EQ(SaveData::Coin(), 350);

  EXPECT_EQ(StampShopManager::ResultText(2), "既に購入済みです。");
  EXPECT_EQ(StampShopManager::ResultText(3), "コインが足りません。");
  EXPECT_EQ(StampShopManager::ResultText(7), "通信に失敗しました。");
  EXPECT_EQ(StampShopManager::ResultText(-1), "通信に失敗しました。");
}

TEST_F(StampPurchaseTest, TheWordsReplaceTheHeldOnesButAForgottenCatalogueIsNotRebuilt) {
  StampJson catalogue;
  catalogue.stampList = {{.id = 7, .sort_id = 1, .buy = 200}};
  StampShopState::Get().stampJson = catalogue;
  StampShopManager::UpdateHaveStampIdList();
  ASSERT_THAT(*StampShopManager::NotHaveStampIdList(), testing::ElementsAre(7));

  StampShopManager::SettlePurchase(Buying(7, 200), Reply(1, {1 << 6}));
  EXPECT_THAT(*StampShopManager::HaveStampIdList(), testing::ElementsAre(7));

  // A claimed mission reward has forgotten the catalogue meanwhile.
  StampShopState::Get().Reset();
  SaveData::SetCoin(350);
  EXPECT_EQ(StampShopManager::SettlePurchase(Buying(7, 200), Reply(1, {1 << 6})), Outcome::Bought);
  EXPECT_FALSE(StampShopState::Get().stampJson);
  EXPECT_EQ(SaveData::Coin(), 150);

  // A balance that the server has not told stays untold.
  SaveData::ClearIsCoin();
  StampShopManager::SettlePurchase(Buying(7, 200), Reply(1));
  EXPECT_FALSE(SaveData::IsCoin());
}

// Stamp 26 costs 200 and stamp 9 is free; both need nothing.
constexpr int kPriced = 26;
constexpr int kFree = 9;

class StampShopTest : public testing::Test {
 protected:
  StampShopTest() {
    ReachQuietTitle(app);
    app.WaitFor("スタンプ");
    server.EditAccount(UserCustom::GenerateId(), [](devserver::Account& a) { a.coin = 350; });
    // As a coin-bearing reply of the visit would.
    SaveData::SetCoin(350);
  }

  static StampShopManager& Shop() { return *StampShopManager::Instance(); }

  static ui::Node Cell(int id) {
    for (const ui::Node& cell : sight::WithName("stampShopCell")) {
      const auto figure = ui::View(cell).Child("stampParent").GetText("figure");
      if (cell.IsShown() && figure == "stamps/" + std::to_string(id)) return cell;
    }
    throw std::runtime_error("no such cell");
  }

  void OpenShop() {
    app.Tap("スタンプ");
    app.Settle();
    if (app.CanTap("はじめる")) app.TapAndSettle("はじめる");
  }

  int ServerCoins() {
    int coins = 0;
    server.EditAccount(UserCustom::GenerateId(), [&](devserver::Account& a) { coins = a.coin; });
    return coins;
  }

  TestServer server;
  Driver app{{.launch = server.Launch()}};
};

TEST_F(StampShopTest, ADoubleClickOnBuyPaysOnceAndAShortBalanceBuysNothing) {
  OpenShop();
  app.Tap(Cell(kPriced));
  app.Settle();
  app.Screenshot("stamp_shop_confirm");
  app.Tap("購入する");
  Shop().BuyStamp();  // A second click that slips through.
  app.WaitFor("入手しました");
  EXPECT_EQ(server.Count("Stamp/BuyStamp"), 1);
  EXPECT_EQ(SaveData::Coin(), 150);
  EXPECT_EQ(ServerCoins(), 150);
  EXPECT_EQ(Spent(), 200);
  app.TapAndSettle("閉じる");

  app.Tap(Cell(27));
  app.Settle();
  EXPECT_TRUE(app.Sees("コインが足りません。"));
  EXPECT_FALSE(app.CanTap("購入する"));
  app.Screenshot("stamp_shop_confirm_short");
  Shop().BuyStamp();
  app.Settle();
  EXPECT_EQ(server.Count("Stamp/BuyStamp"), 1);
}

TEST_F(StampShopTest, ARefusalWithoutItsTextStillSaysWhyAndTakesNothing) {
  server.Answer("Stamp/BuyStamp", ToBytes(Reply(3)));
  OpenShop();
  app.Tap(Cell(kFree));
  app.WaitFor("コインが足りません。");
  EXPECT_FALSE(app.Sees("入手しました"));
  EXPECT_EQ(SaveData::Coin(), 350);
  EXPECT_FALSE(StampShopManager::IsHave(kFree, StampShopState::Get().stampJson->bitList));
}

TEST_F(StampShopTest, TheBackKeyClosesTheShopAndItOpensAgainOnTheSameTab) {
  OpenShop();
  app.PressEscape();
  app.Settle();
  EXPECT_FALSE(Shop().IsOpen());
  OpenShop();
  EXPECT_TRUE(Shop().IsOpen());
  EXPECT_FALSE(Shop().IsLogo());
}

TEST_F(StampShopTest, AReplyShowsTheStampThatWasBoughtAfterATabSwitch) {
  server.Script("Stamp/BuyStamp", Fault::Silence);
  app.AllowLag(true);
  OpenShop();
  app.Tap(Cell(kFree));
  Shop().Open(true);
  app.Settle();
  server.Script("Stamp/BuyStamp", Fault::None);
  app.WaitFor("入手しました");
  EXPECT_EQ(app.Find("buySuccessNode").GetText("figure"), "stamps/9");
  EXPECT_TRUE(StampShopManager::IsHave(kFree, StampShopState::Get().stampJson->bitList));
}

TEST_F(StampShopTest, AReplyAfterTheTitleHasGoneStillCounts) {
  server.Script("Stamp/BuyStamp", Fault::Silence);
  app.AllowLag(true);
  OpenShop();
  app.Tap(Cell(kPriced));
  app.Settle();
  app.Tap("購入する");
  SceneChange::FadeInOut(SceneName::Title);
  app.WaitUntil([] { return !SceneChange::IsActive(); });
  server.Script("Stamp/BuyStamp", Fault::None);
  // With lag allowed the clock runs on while the server is busy.
  WaitInRealTime(app, [] {
    return StampShopManager::IsHave(kPriced, StampShopState::Get().stampJson->bitList);
  });
  EXPECT_EQ(Spent(), 200);
  EXPECT_EQ(ServerCoins(), 150);
  // The new visit shows the balance that the server tells, which has the price taken off.
  WaitInRealTime(app, [] { return SaveData::IsCoin(); });
  EXPECT_EQ(SaveData::Coin(), ServerCoins());
  // The new title's indicator is its own, and nothing covers its menu.
  app.Tap("スタンプ");
  app.Settle();
  EXPECT_TRUE(Shop().IsOpen());
}

TEST_F(StampShopTest, AConfirmationAfterTheCatalogueWasForgottenFetchesItInstead) {
  OpenShop();
  app.Tap(Cell(kPriced));
  app.Settle();
  const int fetches = server.Count("Stamp/GetStampList");
  StampShopState::Get().Reset();
  app.Tap("購入する");
  app.WaitUntil([&] { return server.Count("Stamp/GetStampList") == fetches + 1; });
  app.Settle();
  EXPECT_EQ(server.Count("Stamp/BuyStamp"), 0);
  EXPECT_EQ(SaveData::Coin(), 350);
  EXPECT_TRUE(StampShopManager::StampActive());
}

}  // namespace
}  // namespace diraraz
