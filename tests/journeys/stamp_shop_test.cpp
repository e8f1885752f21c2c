// The stamp shop of the title, played by pointer against the development server: a locked stamp
// with its condition, the game that unlocks it, the stamp taken, a purchase that the server
// refuses, and one that the app did not live to hear of.
#include "support/stamp_shop.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

#include <QQuickItem>
#include <QQuickWindow>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "devserver/stamp_catalogue.h"
#include "economy/stamps/stamp_shop_manager.h"
#include "foundation/save/save_data.h"
#include "platform/ui/quick/item_ref.h"
#include "server/user_custom.h"
#include "session/stamps/stamp_record.h"
#include "support/layout_checks.h"
#include "support/sight.h"
#include "support/single_game.h"
#include "support/table_windows.h"
#include "support/test_server.h"
#include "support/title.h"

namespace diraraz {
namespace {

// Stamp 29 unlocks after three single games and costs 50 then; stamp 9 is free from the start, and
// stamp 26 costs 200.
constexpr int kAfterThreeGames = 29;
constexpr int kFree = 9;
constexpr int kPriced = 26;

// The shop's cell of stamp `id`.
ui::Node Cell(int id) {
  if (const std::optional<ui::Node> cell = ShopCellInSight(id)) return *cell;
  throw std::runtime_error(fmt::format("The shop shows no stamp {}", id));
}

int EntryState(int id) { return Cell(id).GetInt("entryState"); }

// The player of a new profile, whose account the test gives its coins before the app has asked.
constexpr std::string_view kPlayer = "buyer";
void PlayAsThePlayer() { UserCustom::SetGenerateId(kPlayer); }
void GiveCoins(TestServer& server, int coins) {
  server.EditAccount(std::string(kPlayer),
                     [&](devserver::Account& account) { account.coin = coins; });
}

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

  int ServerCoins() { return server.Coins(UserCustom::GenerateId()); }

  std::string TitleBalance() const {
    return ui::Label(sight::WithName("haveCoinText").front()).Text();
  }

  TestServer server;
  // Two single games are counted already, and the player's account holds 350 coins.
  SingleGame game{{.prepare =
                       [this] {
                         StampRecord::SetKey(0, StampRecordType::NormalGamePlayCount, 2);
                         PlayAsThePlayer();
                         GiveCoins(server, 350);
                       },
                   .launch = server.Launch()}};
  Driver& app = game.app;
};

TEST_F(StampShopJourney, ALockedStampOpensWithAGameAndIsBoughtWhileTheServerRefusesWhatItMust) {
  app.WaitFor("スタンプ");
  app.WaitUntil([&] { return TitleBalance() == "350"; });
  app.Screenshot("title_stamp_button");
  OpenShop();
  app.Screenshot("stamp_shop_help");
  app.TapAndSettle("はじめる");
  app.Screenshot("stamp_shop");
  app.TapAndSettle("エフェクト");
  app.Screenshot("stamp_shop_effects");
  EXPECT_TRUE(StampShopManager::Instance()->IsLogo());
  EXPECT_THROW(Cell(kAfterThreeGames), std::runtime_error) << "the effects tab lists effects";
  app.TapAndSettle("スタンプ");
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

  // The title shows what the server holds, whatever the game has brought.
  app.WaitUntil([&] { return TitleBalance() == std::to_string(ServerCoins()); });
  const int coins = ServerCoins();
  OpenShop();
  EXPECT_FALSE(app.Sees("はじめる"));
  EXPECT_EQ(EntryState(kAfterThreeGames), static_cast<int>(StampShopNodeState::Buy));
  app.Tap(Cell(kAfterThreeGames));
  app.Settle();
  app.Tap("購入する");
  app.WaitFor("入手しました");
  app.Settle();
  EXPECT_TRUE(app.Sees("シングルを３回プレイする"));
  app.Screenshot("stamp_shop_bought");
  app.TapAndSettle("閉じる");
  EXPECT_EQ(EntryState(kAfterThreeGames), static_cast<int>(StampShopNodeState::Have));
  EXPECT_EQ(server.Count("Stamp/BuyStamp"), 1);
  EXPECT_EQ(ServerCoins(), coins - 50);
  EXPECT_EQ(SaveData::Coin(), coins - 50);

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

  // And has spent most of the coins.
  server.EditAccount(UserCustom::GenerateId(), [](devserver::Account& a) { a.coin = 20; });
  app.Tap(Cell(kPriced));
  app.Settle();
  app.Tap("購入する");
  app.WaitFor("コインが足りません。");
  app.Settle();
  app.TapAndSettle("閉じる");
  EXPECT_FALSE(app.Sees("入手しました"));
  EXPECT_EQ(EntryState(kPriced), static_cast<int>(StampShopNodeState::Buy));
  EXPECT_EQ(SaveData::Coin(), coins - 50);
  EXPECT_EQ(ServerCoins(), 20);
  CloseShop();
  EXPECT_EQ(TitleBalance(), std::to_string(coins - 50));
}

void OpenTheShop(Driver& app) {
  app.Tap("スタンプ");
  app.Settle();
  if (app.CanTap("はじめる")) app.TapAndSettle("はじめる");
}

// Where the cells of the shop's first entries lie in the window, in the order that it lists them:
// their own boxes, without the marks that stand out of them.
std::vector<QRectF> CellBoxes(int count) {
  std::vector<QRectF> boxes;
  for (const int id : StampShopManager::Instance()->ShownIds()) {
    if (std::ssize(boxes) == count) break;
    const QQuickItem& cell = ui::ItemOf(Cell(id));
    boxes.push_back(cell.mapRectToScene(cell.boundingRect()));
  }
  return boxes;
}

// How many entries the grid's first line holds.
int FirstLine(const std::vector<QRectF>& boxes) {
  return static_cast<int>(std::ranges::count_if(
      boxes, [&](const QRectF& box) { return std::abs(box.top() - boxes.front().top()) < 1; }));
}

// A landscape window spreads the grid across the room, under the tabs and the balance; a resize
// lays its lines out anew at once, and the cells still answer a tap.
class StampShopWindows : public testing::TestWithParam<WindowSize> {};

INSTANTIATE_TEST_SUITE_P(Windows, StampShopWindows,
                         testing::Values(kLandscapeWindow, kWideWindow, WindowSize{1000, 800}),
                         [](const auto& info) { return WindowName(info.param); });

TEST_P(StampShopWindows, TheGridSpreadsAcrossTheRoomAndFollowsAResize) {
  TestServer server;
  Driver app{{.prepare = PlayAsThePlayer, .launch = server.Launch(), .window = GetParam()}};
  GiveCoins(server, 350);
  ReachQuietTitle(app);
  OpenTheShop(app);
  ExpectLaidOut({"close", "coinText", "tabs"});

  const std::vector<QRectF> boxes = CellBoxes(12);
  ASSERT_EQ(boxes.size(), 12u);
  const int columns = FirstLine(boxes);
  EXPECT_GE(columns, 7) << "the grid's lines are as wide as the room";
  const QQuickItem& list = ui::ItemOf(app.Find("scroll"));
  const QRectF grid = list.mapRectToScene(list.boundingRect());
  EXPECT_LE(DrawnBox(app.Find("tabs")).bottom(), grid.top()) << "the tabs stand above the grid";
  EXPECT_LE(DrawnBox(app.Find("coinText")).bottom(), grid.top()) << "and so does the balance";
  EXPECT_GE(grid.width() / list.window()->width(), 0.6);
  for (int i = 0; i < columns; ++i) {
    EXPECT_TRUE(grid.contains(boxes[i])) << "cell " << i << " lies off the grid";
    if (i > 0) {
      EXPECT_GE(boxes[i].left(), boxes[i - 1].right()) << "cell " << i << " overlaps";
    }
  }
  EXPECT_GE((boxes[columns - 1].right() - boxes.front().left()) / list.window()->width(), 0.8)
      << "the grid's first line spans the window";
  // The cells, taller than those of a portrait page.
  const double unit = GetParam().height / 800.0;
  EXPECT_GE(boxes.front().height() / unit, 150);

  app.Resize(kPortraitWindow.width, kPortraitWindow.height);
  app.Settle();
  EXPECT_EQ(FirstLine(CellBoxes(12)), 4) << "a portrait page's lines hold four";
  app.Resize(GetParam().width, GetParam().height);
  app.Settle();
  EXPECT_EQ(FirstLine(CellBoxes(12)), columns);

  app.Tap(Cell(kPriced));
  app.Settle();
  EXPECT_TRUE(app.Sees("200コインで購入しますか？"));
  ExpectLaidOut({"cancel", "buy"});
}

// A run of the app in a process of its own, which buys stamp 26 and then goes on until it is
// killed. It reads the server's address from `pipe`, since the server may only start once the
// process has been split off.
[[noreturn]] void BuyUntilKilled(int pipe, const std::string& profile) {
  // Nor does it outlive the test.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  try {
    char address[256] = {};
    if (read(pipe, address, sizeof address - 1) <= 0) std::_Exit(EXIT_FAILURE);
    const std::string url(address, std::strchr(address, ' '));
    const std::string hubPort(std::strchr(address, ' ') + 1);
    Driver app{
        {.prepare = PlayAsThePlayer,
         .launch = {.profile = profile, .server = url, .settings = {{"hub/port", hubPort}}}}};
    ReachQuietTitle(app);
    app.WaitUntil(SaveData::IsCoin);
    OpenTheShop(app);
    app.Tap(Cell(kPriced));
    app.Settle();
    app.Tap("購入する");
    for (;;) app.Step();
  } catch (...) {
    std::_Exit(EXIT_FAILURE);
  }
}

// Kills a process with SIGKILL, at the latest when the test ends.
struct Killer {
  pid_t pid;
  ~Killer() { Kill(); }
  void Kill() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(std::exchange(pid, 0), nullptr, 0);
  }
};

TEST(StampShopKilledJourney, AStampBoughtJustBeforeTheAppIsKilledIsOwnedAndPaidOnceAtTheNextRun) {
  const TempFolder profile;
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t buyer = fork();
  ASSERT_GE(buyer, 0);
  if (buyer == 0) {
    close(ends[1]);
    BuyUntilKilled(ends[0], profile.Path());
  }
  close(ends[0]);
  Killer killer{buyer};

  TestServer server;
  GiveCoins(server, 350);
  const std::string address = fmt::format("{} {}", server.Url(), server.HubPort());
  ASSERT_EQ(write(ends[1], address.data(), address.size()), std::ssize(address));
  close(ends[1]);

  // The app is killed as soon as the server has granted the stamp, whether or not the reply has
  // reached it by then.
  const auto granted = [&] {
    if (server.Count("Stamp/BuyStamp") == 0) return false;
    bool owned = false;
    server.EditAccount(
        server.Last("Stamp/BuyStamp").Text("generate_id"),
        [&](devserver::Account& account) { owned = devserver::OwnsStamp(account, kPriced); });
    return owned;
  };
  for (int waited = 0; !granted(); ++waited) {
    ASSERT_EQ(waitpid(buyer, nullptr, WNOHANG), 0) << "the buyer ended by itself";
    ASSERT_LT(waited, 60'000) << "the purchase never reached the server";
    usleep(1000);
  }
  killer.Kill();

  Driver app{{.launch = server.Launch(profile.Path())}};
  ReachQuietTitle(app);
  WaitInRealTime(app, [] { return SaveData::IsCoin(); });
  EXPECT_EQ(SaveData::Coin(), 150);
  OpenTheShop(app);
  EXPECT_EQ(EntryState(kPriced), static_cast<int>(StampShopNodeState::Have));
  EXPECT_EQ(server.Count("Stamp/BuyStamp"), 1);
}

}  // namespace
}  // namespace diraraz
