// The purchase of a stamp: what a reply settles, and how the shop of the title carries it out.
#include "support/stamp_shop.h"

#include <climits>

#include <gmock/gmock.h>

#include "base/record_codec.h"
#include "base/text.h"
#include "devserver/stamp_catalogue.h"
#include "economy/stamps/stamp_shop_manager.h"
#include "foundation/save/mission_bingo_record.h"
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

// This is read from the mission's own counter, not worked out from the balance, so a test can tell
// a price that was recorded from one that was only taken off.
int Spent() { return MissionBingoRecord::GetKey(MissionBingoRecordType::Use200Coins); }

// A purchase sent on the balance held now.
StampShopManager::Purchase Buying(int id, int buy) {
  // The coin version is taken here, at the call. A SetCoin made after this one therefore counts as
  // news that came in while the purchase was under way, so the order of the two calls decides what
  // a test checks.
  return {.row = {.id = id, .buy = buy},
          .state = StampShopNodeState::Buy,
          .coinVersion = SaveData::CoinVersion()};
}

// With the defaults the reply carries a result alone, with no ownership words and no text. Result
// 1 is a purchase that went through, while 0, 2 and 3 are refusals in the tests below.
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
  // In the last row 100 is more than the 10 that separate the balance from INT_MIN, so the balance
  // stops at INT_MIN. The mission still counts the full 100, since the price was paid.
  const Case cases[] = {
      {"a price", 350, 200, 150, 200},
      {"a free stamp", 350, 0, 350, 0},
      {"a negative price makes no coins", 350, -50, 350, 0},
      {"the balance does not wrap", INT_MIN + 10, 100, INT_MIN, 100},
  };
  for (const Case& c : cases) {
    // The counter adds up over purchases. Without this the 200 of the first row would still be
    // there when the free stamp expects 0.
    MissionBingoRecord::DeleteAllValue();
    SaveData::SetCoin(c.coin);
    // Stamp 7 is bit 6 of the first word, as ids start at 1 and bits at 0.
    EXPECT_EQ(StampShopManager::SettlePurchase(Buying(7, c.buy), Reply(1, {1 << 6})),
              Outcome::Bought)
        << c.what;
    EXPECT_EQ(SaveData::Coin(), c.coinAfter) << c.what;
    EXPECT_EQ(Spent(), c.spent) << c.what;
  }
}

TEST_F(StampPurchaseTest, ABalanceToldWhileThePurchaseWasUnderWayIsNotChargedAgain) {
  SaveData::SetCoin(350);
  const StampShopManager::Purchase purchase = Buying(7, 200);
  // This comes after Buying on purpose, which makes the held balance newer than the purchase.
  // Taking the price again would leave 150 - 200 = -50.
  SaveData::SetCoin(150);  // From a reply that the server made after it had taken the price.
  EXPECT_EQ(StampShopManager::SettlePurchase(purchase, Reply(1, {1 << 6})), Outcome::Bought);
  EXPECT_FALSE(SaveData::IsCoin()) << "whether the price is in it or not, the balance is not known";
  EXPECT_EQ(Spent(), 200);
}

TEST_F(StampPurchaseTest, ARefusalTakesNothingEvenWithoutItsText) {
  // The first two replies give only a result number, the third only a text with result 0. Each has
  // to be read as a refusal, and the counter must stay at 0 through all of them.
  for (const StampJson& reply : {Reply(2), Reply(3), Reply(0, {}, "コインが足りません。")}) {
    SaveData::SetCoin(350);
    EXPECT_EQ(StampShopManager::SettlePurchase(Buying(7, 200), reply), Outcome::Refused);
    EXPECT_EQ(SaveData::Coin(), 350);
    EXPECT_EQ(Spent(), 0);
  }
  // No reply at all has an outcome apart from a refusal, but it leaves the balance alone just the
  // same.
  EXPECT_EQ(StampShopManager::SettlePurchase(Buying(7, 200), std::nullopt), Outcome::NoReply);
  EXPECT_EQ(SaveData::Coin(), 350);

  // Only 2 and 3 of the numbers tried here have a text of their own. One above them and one below
  // zero both fall back to the general failure text.
  EXPECT_EQ(StampShopManager::ResultText(2), "既に購入済みです。");
  EXPECT_EQ(StampShopManager::ResultText(3), "コインが足りません。");
  EXPECT_EQ(StampShopManager::ResultText(7), "通信に失敗しました。");
  EXPECT_EQ(StampShopManager::ResultText(-1), "通信に失敗しました。");
}

TEST_F(StampPurchaseTest, TheWordsReplaceTheHeldOnesButAForgottenCatalogueIsNotRebuilt) {
  StampJson catalogue;
  // The catalogue has no ownership words yet, so stamp 7 starts on the list of those not owned.
  // The purchase below has to move it over through the words of its reply.
  catalogue.stampList = {{.id = 7, .sort_id = 1, .buy = 200}};
  StampShopState::Get().stampJson = catalogue;
  StampShopManager::UpdateHaveStampIdList();
  ASSERT_THAT(*StampShopManager::NotHaveStampIdList(), testing::ElementsAre(7));

  StampShopManager::SettlePurchase(Buying(7, 200), Reply(1, {1 << 6}));
  EXPECT_THAT(*StampShopManager::HaveStampIdList(), testing::ElementsAre(7));

  // A claimed mission reward has forgotten the catalogue meanwhile.
  StampShopState::Get().Reset();
  // The balance is set again so that the 150 below comes from this purchase alone and not from the
  // one before.
  SaveData::SetCoin(350);
  EXPECT_EQ(StampShopManager::SettlePurchase(Buying(7, 200), Reply(1, {1 << 6})), Outcome::Bought);
  EXPECT_FALSE(StampShopState::Get().stampJson);
  EXPECT_EQ(SaveData::Coin(), 150);

  // A balance that the server has not told stays untold.
  SaveData::ClearIsCoin();
  // Settling must not subtract from a number that nobody has confirmed and then pass the result
  // off as known.
  StampShopManager::SettlePurchase(Buying(7, 200), Reply(1));
  EXPECT_FALSE(SaveData::IsCoin());
}

// Stamp 26 costs 200 and stamp 9 is free; both need nothing.
constexpr int kPriced = 26;
constexpr int kFree = 9;

class StampShopTest : public testing::Test {
 protected:
  // The members are already running when this body starts. The 350 is written on both sides
  // because the server takes the price from its account and the client from its save, and the
  // tests compare the two.
  StampShopTest() {
    ReachQuietTitle(app);
    app.WaitFor("スタンプ");
    server.EditAccount(UserCustom::GenerateId(), [](devserver::Account& a) { a.coin = 350; });
    // As a coin-bearing reply of the visit would.
    SaveData::SetCoin(350);
  }

  static StampShopManager& Shop() { return *StampShopManager::Instance(); }

  // A missing cell throws, since the fatal assertions of GoogleTest work only in functions that
  // return void. The exception still fails the test that asked for the cell.
  static ui::Node Cell(int id) {
    if (const std::optional<ui::Node> cell = ShopCellInSight(id)) return *cell;
    throw std::runtime_error("no such cell");
  }

  // The start button is tapped only if it is there, so a test can call this again for a later
  // visit to the shop.
  void OpenShop() {
    app.Tap("スタンプ");
    app.Settle();
    if (app.CanTap("はじめる")) app.TapAndSettle("はじめる");
  }

  void CloseShop() {
    app.Tap(app.Find("shopDialog").Child("close"));
    app.Settle();
  }

  // The balance as the server's account has it, to set against the client's own in SaveData.
  int ServerCoins() { return server.Coins(UserCustom::GenerateId()); }

  // A profile whose beginner missions are done, so that the title offers the bingo card.
  void ShowTheBingoCard() {
    using enum MissionBingoRecordType;
    for (const auto type : {SetMyRule1, PlaySingleOnce, PlayOnlineOnce, Complete3Missions}) {
      MissionBingoRecord::SetKey(type, MissionBingoRecord::kShowBingoCard);
    }
    // No reward line counts as taken. The records are all written before the title is visited
    // again, so the new visit finds them in place.
    SaveData::MissionRewardLineSave.Set(0);
    RevisitTitle(app);
    ReachQuietTitle(app);
  }

  // The try button of the bingo card's mission of spending 200 coins.
  void TryTheCoinsMission() {
    app.TapAndSettle("ミッションビンゴ");
    for (const ui::Node& text : sight::WithName("missionText")) {
      // The label holds its text as KeepWordsWhole returns it, so the plain words go through the
      // same call before they are compared. The button is then looked up beside the matching text,
      // as each mission has its own.
      if (ui::Label(text).Text() == KeepWordsWhole("200コイン使う"))
        app.Tap(ui::View(text.Parent()).Child("tryButton"));
    }
  }

  // The server stands before the app because members are built in this order and the app's launch
  // settings come from the server. It also outlives the app on the way out.
  TestServer server;
  Driver app{{.launch = server.Launch()}};
};

TEST_F(StampShopTest, ADoubleClickOnBuyPaysOnceAndAShortBalanceBuysNothing) {
  OpenShop();
  app.Tap(Cell(kPriced));
  app.Settle();
  app.Screenshot("stamp_shop_confirm");
  app.Tap("購入する");
  // Nothing waits between the tap and this call, so the first purchase is still unanswered. The
  // count of 1 below shows that the second call sent no request.
  Shop().BuyStamp();  // A second click that slips through.
  app.WaitFor("入手しました");
  EXPECT_EQ(server.Count("Stamp/BuyStamp"), 1);
  EXPECT_EQ(SaveData::Coin(), 150);
  EXPECT_EQ(ServerCoins(), 150);
  EXPECT_EQ(Spent(), 200);
  app.TapAndSettle("閉じる");

  // The 150 coins left do not pay for stamp 27.
  app.Tap(Cell(27));
  app.Settle();
  EXPECT_TRUE(app.Sees("コインが足りません。"));
  EXPECT_FALSE(app.CanTap("購入する"));
  app.Screenshot("stamp_shop_confirm_short");
  // With the button out of reach, the direct call checks that the purchase itself also refuses a
  // short balance. The count stays at the 1 from the first stamp.
  Shop().BuyStamp();
  app.Settle();
  EXPECT_EQ(server.Count("Stamp/BuyStamp"), 1);
}

TEST_F(StampShopTest, ARefusalWithoutItsTextStillSaysWhyAndTakesNothing) {
  server.Answer("Stamp/BuyStamp", ToBytes(Reply(3)));
  OpenShop();
  // A free stamp is asked for by the tap on its cell, with no confirmation between. As it costs
  // nothing and 350 coins are held, the text can only come from the result number in the reply.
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
  // The server keeps its answer back until the fault is lifted, which leaves time to switch tabs
  // with the purchase under way.
  server.Script("Stamp/BuyStamp", Fault::Silence);
  app.AllowLag(true);
  OpenShop();
  app.Tap(Cell(kFree));
  Shop().Open(true);
  app.Settle();
  server.Script("Stamp/BuyStamp", Fault::None);
  // The clock holds still for the answer, which comes in real time.
  app.AllowLag(false);
  app.WaitFor("入手しました");
  // The figure has to be that of stamp 9, which was bought, whatever the tab now in front shows.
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
  // The title that sent the purchase is replaced while the answer is still held back, so the reply
  // finds another visit in its place.
  SceneChange::FadeInOut(SceneName::Title);
  app.WaitUntil([] { return !SceneChange::IsActive(); });
  // The new visit is told the balance before the purchase is answered.
  WaitInRealTime(app, [] { return SaveData::IsCoin(); });
  server.Script("Stamp/BuyStamp", Fault::None);
  // With lag allowed the clock runs on while the server is busy.
  WaitInRealTime(app, [] {
    return StampShopManager::IsHave(kPriced, StampShopState::Get().stampJson->bitList);
  });
  // The mission gets the price even though the balance is given up: that 200 was spent is certain,
  // and only what remains is in doubt.
  EXPECT_EQ(Spent(), 200);
  EXPECT_EQ(ServerCoins(), 150);
  // The client cannot tell whether that balance had the price taken off, so it shows none.
  EXPECT_FALSE(SaveData::IsCoin());
  app.Settle();
  EXPECT_EQ(ui::Label(sight::WithName("haveCoinText").front()).Text(), "-");
  // The new title's indicator is its own, and nothing covers its menu.
  app.Tap("スタンプ");
  app.Settle();
  EXPECT_TRUE(Shop().IsOpen());
}

TEST_F(StampShopTest, TheCoinsThatClearTheirMissionOpenTheBingoCardOnceTheShopHasClosed) {
  ShowTheBingoCard();
  constexpr std::string_view kBingoCard = "ミッションをクリアしてラインをそろえよう！";

  TryTheCoinsMission();
  app.Settle();
  ASSERT_TRUE(Shop().IsOpen());
  EXPECT_FALSE(app.Sees(kBingoCard)) << "the try button puts the shop in the card's place";
  if (app.CanTap("はじめる")) app.TapAndSettle("はじめる");
  CloseShop();
  EXPECT_FALSE(app.Sees(kBingoCard)) << "nothing has been spent yet";

  // This purchase of exactly 200 fills the mission. The card may not open over the shop, so it is
  // looked for once before closing and once after.
  OpenShop();
  app.Tap(Cell(kPriced));
  app.Settle();
  app.Tap("購入する");
  app.WaitFor("入手しました");
  app.TapAndSettle("閉じる");
  EXPECT_FALSE(app.Sees(kBingoCard)) << "the card waits for the shop to close";
  CloseShop();
  app.WaitFor(kBingoCard);
  EXPECT_EQ(app.TimesLogged("Use200Coinsクリア！"), 1);
}

// As after a mission claim, which forgets the catalogue until it has been fetched again.
TEST_F(StampShopTest, TheCoinsTryButtonWithoutACatalogueFetchesItAndOpensTheShopOrSaysItFailed) {
  ShowTheBingoCard();

  StampShopState::Get().Reset();
  server.Script("Stamp/GetStampList", Fault::Http500);
  app.AllowError("Stamp/GetStampList");
  // The visits to the title may have fetched the catalogue already, so the test counts from here
  // and expects one more.
  const int fetches = server.Count("Stamp/GetStampList");
  TryTheCoinsMission();
  app.WaitFor("通信に失敗しました。");
  EXPECT_EQ(server.Count("Stamp/GetStampList"), fetches + 1);
  EXPECT_FALSE(Shop().IsOpen());
  app.TapAndSettle("閉じる");
  EXPECT_FALSE(app.Sees("通信に失敗しました。"));

  server.Script("Stamp/GetStampList", Fault::None);
  TryTheCoinsMission();
  app.WaitUntil([] { return Shop().IsOpen(); });
  app.Settle();
  EXPECT_TRUE(StampShopManager::StampActive());
  EXPECT_FALSE(app.Sees("ミッションをクリアしてラインをそろえよう！"));
}

TEST_F(StampShopTest, AConfirmationAfterTheCatalogueWasForgottenFetchesItInstead) {
  OpenShop();
  app.Tap(Cell(kPriced));
  app.Settle();
  const int fetches = server.Count("Stamp/GetStampList");
  // The confirmation is still open at this point. Its button now acts on a stamp whose row is no
  // longer held, so it must fetch the catalogue and send no purchase.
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
