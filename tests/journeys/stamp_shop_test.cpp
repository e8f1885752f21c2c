// The stamp shop of the title, played by pointer against the development server: a locked stamp
// with its condition, the game that unlocks it, the stamp taken, and a purchase that the server
// refuses.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "devserver/stamp_catalogue.h"
#include "economy/stamps/stamp_record.h"
#include "economy/stamps/stamp_shop_manager.h"
#include "server/user_custom.h"
#include "support/sight.h"
#include "support/single_game.h"
#include "support/test_server.h"
#include "support/title.h"

namespace diraraz {
namespace {

// Stamp 29 unlocks after three single games and is free then; stamp 9 is free from the start.
constexpr int kAfterThreeGames = 29;
constexpr int kFree = 9;

// The shop's cell of stamp `id`.
ui::Node Cell(int id) {
  for (const ui::Node& cell : sight::WithName("stampShopCell")) {
    if (cell.IsShown() &&
        ui::View(cell).Child("stampParent").GetText("figure") == fmt::format("stamps/{}", id)) {
      return cell;
    }
  }
  throw std::runtime_error(fmt::format("The shop shows no stamp {}", id));
}

int EntryState(int id) { return Cell(id).GetInt("entryState"); }

class StampShopJourney : public testing::Test {
 protected:
  void OpenShop() {
    app.Tap("スタンプ");
    app.Settle();
  }

  void CloseShop() {
    app.Tap(app.Find("shopDialog").Child("close"));
    app.Settle();
  }

  TestServer server;
  // Two single games are counted already.
  SingleGame game{
      {.prepare = [] { StampRecord::SetKey(0, StampRecordType::NormalGamePlayCount, 2); },
       .launch = server.Launch()}};
  Driver& app = game.app;
};

TEST_F(StampShopJourney, ALockedStampOpensWithAGameAndIsTakenWhileAnOwnedOneIsRefused) {
  app.WaitFor("スタンプ");
  app.Screenshot("title_stamp_button");
  OpenShop();
  app.Screenshot("stamp_shop_help");
  app.TapAndSettle("はじめる");
  app.Screenshot("stamp_shop");
  EXPECT_EQ(EntryState(kAfterThreeGames), static_cast<int>(StampShopNodeState::Lock));

  app.Tap(Cell(kAfterThreeGames));
  app.Settle();
  EXPECT_TRUE(app.Sees("シングルを３回プレイする"));
  EXPECT_TRUE(app.Sees("2/3"));
  app.Screenshot("stamp_shop_lock");
  app.TapAndSettle("閉じる");
  CloseShop();

  game.Start();
  for (int round = 1; round <= 3; ++round) {
    if (round > 1) game.NextRound();
    game.PlayRound();
  }
  game.ShowFinalResult();
  app.Tap("タイトルへ");
  ReachQuietTitle(app);

  OpenShop();
  EXPECT_FALSE(app.Sees("はじめる"));
  EXPECT_EQ(EntryState(kAfterThreeGames), static_cast<int>(StampShopNodeState::Get));
  app.Tap(Cell(kAfterThreeGames));
  app.WaitFor("入手しました");
  app.Settle();
  EXPECT_TRUE(app.Sees("シングルを３回プレイする"));
  app.Screenshot("stamp_shop_bought");
  app.TapAndSettle("閉じる");
  EXPECT_EQ(EntryState(kAfterThreeGames), static_cast<int>(StampShopNodeState::Have));
  EXPECT_EQ(server.Count("Stamp/BuyStamp"), 1);

  // Another device of the player's has taken stamp 9 meanwhile.
  server.EditAccount(UserCustom::GenerateId(),
                     [](devserver::Account& account) { devserver::GrantStamp(account, kFree); });
  app.Tap(Cell(kFree));
  app.WaitFor("既に購入済みです。");
  app.Settle();
  app.Screenshot("stamp_shop_refused");
  app.TapAndSettle("閉じる");
  EXPECT_FALSE(app.Sees("入手しました"));
  EXPECT_EQ(server.Count("Stamp/BuyStamp"), 2);
}

}  // namespace
}  // namespace diraraz
