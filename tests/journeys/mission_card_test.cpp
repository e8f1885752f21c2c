// The mission cards, played by pointer: the beginner card that opens by itself, its reward, a line
// of the bingo card, and a claim that the server could not take.
#include <gmock/gmock.h>

#include "economy/missions/mission_bingo_record.h"
#include "economy/stamps/stamp_shop_state.h"
#include "foundation/save/save_data.h"
#include "support/sight.h"
#include "support/test_server.h"
#include "support/title.h"

namespace diraraz {
namespace {

using enum MissionBingoRecordType;

constexpr char kMissionBingo[] = "Stamp/MissionBingo";

void ClearBeginnerMissions() {
  for (const auto type : {SetMyRule1, PlaySingleOnce, PlayOnlineOnce}) {
    MissionBingoRecord::UpdateKey(type, 1);
  }
}

bool Owns(int stampId) {
  const auto& owned = StampShopState::Get().haveStampIdList;
  return owned && std::ranges::find(*owned, stampId) != owned->end();
}

ui::Node TryButtonOf(std::string_view mission) {
  for (const ui::Node& text : sight::WithName("missionText")) {
    if (ui::Label(text).Text() == mission) return ui::View(text.Parent()).Child("tryButton");
  }
  throw std::runtime_error("no such mission on screen");
}

class MissionCardJourney : public testing::Test {
 protected:
  TestServer server;
  Driver app{{.launch = server.Launch()}};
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
  app.TapAndSettle("閉じる");
  EXPECT_TRUE(app.CanTap("ビギナーミッション"));

  // Missions cleared elsewhere are shown at the next visit.
  ClearBeginnerMissions();
  RevisitTitle(app);
  app.WaitFor("４つのミッションをクリアして");
  app.WaitFor("報酬を獲得しました！");
  app.Settle();
  app.Screenshot("mission_reward_beginner");
  EXPECT_EQ(SaveData::MissionRewardLineSave.Get(), 0);
  EXPECT_EQ(server.Last(kMissionBingo).Text("mission_bingo"), "1");

  app.TapAndSettle("受け取る");
  EXPECT_FALSE(app.Sees("４つのミッションをクリアして")) << "the reward finishes the card";
  app.WaitUntil([] { return Owns(54); });
  EXPECT_TRUE(app.CanTap("ミッションビンゴ"));
  EXPECT_FALSE(app.Sees("ビギナーミッション"));

  RevisitTitle(app);
  app.Wait(3);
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
  app.TapAndSettle("閉じる");

  // The records' try button opens them, and having seen them is the card's next clear.
  app.Tap(TryButtonOf("戦績を確認する"));
  app.WaitFor("プレイ数");
  app.Settle();
  EXPECT_TRUE(MissionBingoRecord::IsShown(CheckYourRecord)) << "the card opened behind the records";
  app.PressEscape();
  app.Settle();
  EXPECT_TRUE(app.CanTap("閉じる"));
  EXPECT_TRUE(app.Sees("ミッションをクリアしてラインをそろえよう！"));
}

}  // namespace
}  // namespace diraraz
