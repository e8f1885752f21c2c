// The mission cards, played by pointer: the beginner card that opens by itself, its missions done
// through its try buttons and its reward, a line of the bingo card, and a claim that the server
// could not take.
#include <gmock/gmock.h>

#include "base/text.h"
#include "foundation/save/mission_bingo_record.h"
#include "foundation/save/save_data.h"
#include "session/stamps/stamp_shop_state.h"
#include "support/online_game.h"
#include "support/sight.h"
#include "support/single_game.h"
#include "support/stamp_shop.h"
#include "support/test_server.h"
#include "support/title.h"

namespace diraraz {
namespace {

using enum MissionBingoRecordType;

constexpr char kMissionBingo[] = "Stamp/MissionBingo";

bool Owns(int stampId) {
  const auto& owned = StampShopState::Get().haveStampIdList;
  return owned && std::ranges::find(*owned, stampId) != owned->end();
}

ui::Node TryButtonOf(std::string_view mission) {
  for (const ui::Node& text : sight::WithName("missionText")) {
    if (ui::Label(text).Text() == KeepWordsWhole(mission))
      return ui::View(text.Parent()).Child("tryButton");
  }
  throw std::runtime_error("no such mission on screen");
}

// 0 when the shop shows the stamp as owned. The shop makes cells only for the lines in sight, so
// this looks down its list a screen at a time.
int ShopEntryState(Driver& app, int stampId) {
  const std::vector<ui::Node> lists = sight::WithName("scroll");
  const auto shown = std::ranges::find_if(lists, &ui::Node::IsShown);
  if (shown == lists.end()) throw std::runtime_error("the shop is not open");
  const ui::ScrollView list(*shown);
  for (float offset = 0;; offset += list.GetFloat("height")) {
    if (const std::optional<ui::Node> cell = ShopCellInSight(stampId)) {
      return cell->GetInt("entryState");
    }
    if (offset >= list.GetFloat("contentHeight")) break;
    list.SetOffset(offset);
    app.Settle();
  }
  throw std::runtime_error("the shop shows no such stamp");
}

ui::View RuleRow(std::string_view rule) {
  for (const ui::Node& node : sight::WithText(rule)) {
    if (ui::View(node).Has("dropdown")) return ui::View(node);
  }
  throw std::runtime_error("no such rule on screen");
}

class MissionCardJourney : public testing::Test {
 protected:
  // Online games are one round long, and the room fills with computers at once.
  MissionCardJourney() {
    RuleSet rules = RuleSet::CreateDefaultRuleSet();
    rules.Set(RuleType::RoundMax, 1);
    server.Hub().Configure([&](devserver::HubOptions& options) {
      options.timeScale = 0.1;
      options.matchingSeconds = 2;
      options.rules = rules;
    });
  }

  // Once the card has pressed its stamps and takes taps again.
  void TryMission(std::string_view mission) {
    app.Wait(1);
    app.Tap(TryButtonOf(mission));
  }

  TestServer server;
  SingleGame game{{.launch = server.Launch()}, SingleGame::TitleAsItComes{}};
  Driver& app = game.app;
};

TEST_F(MissionCardJourney, TheBeginnerCardOpensOnTheSecondVisitAndPaysItsStamp) {
  app.WaitFor("ようこそ");
  app.PressEscape();
  app.Settle();
  EXPECT_FALSE(app.Sees("４つのミッションをクリアして"))
      << "the first visit shows the welcome alone";

  RevisitTitle(app);
  app.WaitFor("４つのミッションをクリアして");
  app.Screenshot("mission_beginner_card");
  app.Settle();
  app.PressEnter();
  app.Settle();
  EXPECT_FALSE(app.Sees("４つのミッションをクリアして")) << "Enter presses the card's 閉じる";
  EXPECT_TRUE(app.CanTap("ビギナーミッション"));
  RevisitTitle(app);
  app.Wait(3);
  EXPECT_FALSE(app.Sees("４つのミッションをクリアして")) << "it opens by itself once";

  // The rule of the first slot, changed on the rules screen that the try button opens.
  app.TapAndSettle("ビギナーミッション");
  TryMission("Ｍｙルール１を\n設定する");
  app.WaitFor("Ｍｙルール１");
  app.Settle();
  EXPECT_FALSE(app.Sees("４つのミッションをクリアして")) << "the card makes way";
  app.Tap("都落ち");
  app.Settle();
  app.Tap(RuleRow("下剋上").Child("button"));
  app.Tap("戻る");
  app.Tap("戻る");
  app.WaitFor("４つのミッションをクリアして");
  EXPECT_TRUE(MissionBingoRecord::IsShown(SetMyRule1));

  // A single game from the card's try button, whose end shows the card on the table.
  TryMission("シングルを\n１回プレイする");
  app.Tap("ゲームスタート");
  game.WaitForNextTable();
  game.PlayGame();
  app.Tap("最終結果へ");
  // The suggestion of stronger opponents, due at the same time, comes first.
  app.WaitFor("もっと強いＣＰＵに挑戦しませんか？");
  app.Settle();
  EXPECT_FALSE(app.Sees("４つのミッションをクリアして")) << "the card waits for its turn";
  app.TapAndSettle("ＯＫ");
  app.WaitFor("４つのミッションをクリアして");
  app.Wait(1);
  EXPECT_TRUE(MissionBingoRecord::IsShown(PlaySingleOnce));
  app.Screenshot("mission_card_on_table");

  // From the table's card to an online game, whose end clears the card.
  TryMission("オンラインを\n１回プレイする");
  app.WaitForScene("OnlineHome");
  WaitInRealTime(app, [&] { return app.CanTap("OK") || app.CanTap("フリーコインで参加"); });
  if (app.CanTap("OK")) app.TapAndSettle("OK");
  JoinWithTheFreeCoin(app);
  PlayOnlineToTheLastResult(app, server);
  app.Tap("最終結果へ");
  WaitInRealTime(app, [&] {
    if (app.CanTap("ＯＫ")) app.Tap("ＯＫ");
    return app.Sees("報酬を獲得しました！");
  });
  app.Settle();
  app.Screenshot("mission_reward_beginner");
  EXPECT_EQ(SaveData::MissionRewardLineSave.Get(), 0);
  EXPECT_EQ(server.Last(kMissionBingo).Text("mission_bingo"), "1");

  app.TapAndSettle("受け取る");
  EXPECT_FALSE(app.Sees("４つのミッションをクリアして")) << "the reward finishes the card";
  app.WaitUntil([] { return Owns(54); });

  RevisitTitle(app);
  ReachQuietTitle(app);
  EXPECT_TRUE(app.CanTap("ミッションビンゴ"));
  EXPECT_FALSE(app.Sees("ビギナーミッション"));
  EXPECT_FALSE(app.Sees("ミッションをクリアしてラインをそろえよう！"))
      << "without a new clear no card opens by itself";

  // A line of the bingo card, claimed while the server is down: the card can still be closed.
  for (const auto& [type, count] :
       {std::pair{LoginFor3Days, 3}, {PlaySingle3Times, 3}, {PlayOnline9Times, 9}}) {
    MissionBingoRecord::UpdateKey(type, count);
  }
  server.Script(kMissionBingo, Fault::Http500);
  app.AllowError(kMissionBingo);
  const int coins = SaveData::Coin();
  app.TapAndSettle("ミッションビンゴ");
  app.Wait(1.2);
  app.Screenshot("mission_bingo_card");
  app.WaitUntil([&] { return server.Count(kMissionBingo) == 2; });
  app.Wait(0.5);
  app.TapAndSettle("閉じる");
  EXPECT_FALSE(app.Sees("ミッションをクリアしてラインをそろえよう！"));
  EXPECT_EQ(SaveData::Coin(), coins);

  server.Script(kMissionBingo, Fault::None);
  app.TapAndSettle("ミッションビンゴ");
  app.WaitFor("報酬を獲得しました！");
  app.Settle();
  app.Screenshot("mission_reward_line");
  EXPECT_EQ(server.Last(kMissionBingo).Text("mission_bingo"), "2");
  EXPECT_EQ(SaveData::Coin(), coins + 20);
  EXPECT_EQ(SaveData::MissionRewardLineSave.Get(), 1);

  app.TapAndSettle("受け取る");
  EXPECT_TRUE(app.Sees("ミッションをクリアしてラインをそろえよう！")) << "seven lines are left";
  app.Tap(sight::WithName("helpButton").front());
  app.Settle();
  app.Screenshot("mission_help");
  const std::string hint = KeepWordsWhole("他のミッションをすべてクリアしよう。");
  ASSERT_TRUE(app.Sees(hint));
  app.PressEnter();
  app.Settle();
  EXPECT_FALSE(app.Sees(hint)) << "Enter presses the help's only button";

  // The records' try button opens them, and having seen them is the card's next clear.
  app.Tap(TryButtonOf("戦績を確認する"));
  app.WaitFor("プレイ数");
  app.Settle();
  EXPECT_TRUE(MissionBingoRecord::IsShown(CheckYourRecord)) << "the card opened behind the records";
  app.PressEscape();
  app.Settle();
  EXPECT_TRUE(app.CanTap("閉じる"));
  EXPECT_TRUE(app.Sees("ミッションをクリアしてラインをそろえよう！"));

  // The coins' try button opens the shop, where the beginner card's stamp is owned.
  app.Tap(TryButtonOf("200コイン使う"));
  app.WaitFor("スタンプショップ");
  app.Settle();
  EXPECT_FALSE(app.Sees("ミッションをクリアしてラインをそろえよう！"));
  EXPECT_EQ(ShopEntryState(app, 54), 0);
}

}  // namespace
}  // namespace diraraz
