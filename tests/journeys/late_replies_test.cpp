// The title and the table left while the stamp catalogue and the incentive still wait for the
// server: the answers that come after their scenes keep the catalogue, and show nothing.
#include <gtest/gtest.h>

#include "economy/incentives/incentive.h"
#include "foundation/dialogs/dialog_open_close.h"
#include "platform/store/prefs.h"
#include "session/stamps/stamp_shop_state.h"
#include "support/single_game.h"
#include "support/test_server.h"

namespace diraraz {
namespace {

constexpr char kCatalogue[] = "Stamp/GetStampList";
constexpr char kIncentive[] = "Incentive/GetIncentiveList";

TEST(LateReplies, ScenesLeftWhileTheShopAndTheIncentiveWaitTakeNoHarmFromTheirAnswers) {
  TestServer server;
  server.PublishIncentive();
  server.Edit(
      [](devserver::Content& content) { content.incentives.incentiveList[0].firstView = 3; });
  SingleGame game({.launch = server.Launch()});
  const IncentiveDto record = devserver::Content::SampleIncentive();
  const int counted = Prefs::GetInt(Incentive::GetKey(record, "firstViewKey"));

  // A new run, whose title asks for the catalogue and the incentive; neither answers.
  server.Script(kCatalogue, Fault::Silence);
  server.Script(kIncentive, Fault::Silence);
  game.app.AllowLag(true);
  game.app.Restart();
  WaitInRealTime(game.app,
                 [&] { return server.Count(kCatalogue) == 2 && server.Count(kIncentive) == 2; });

  // The table asks for the catalogue too, since none is held; it is left before the answer comes,
  // and the title that follows asks once more.
  game.Start();
  WaitInRealTime(game.app, [&] { return server.Count(kCatalogue) == 3; });
  game.Choose("ゲームをやめる");
  game.app.Tap("やめる");
  game.app.WaitForScene("Title");
  WaitInRealTime(game.app, [&] { return server.Count(kCatalogue) == 4; });

  server.Script(kCatalogue, Fault::None);
  server.Script(kIncentive, Fault::None);
  WaitInRealTime(game.app, [] {
    return StampShopState::Get().stampJson && Incentive::DefaultIncentive()->IncentiveDtoList();
  });
  game.app.AllowLag(false);
  game.app.Wait(3);

  EXPECT_FALSE(game.app.Sees(record.title));
  EXPECT_FALSE(game.app.Sees("エラー"));
  EXPECT_FALSE(DialogOpenClose::AnyOpen());
  EXPECT_EQ(Prefs::GetInt(Incentive::GetKey(record, "firstViewKey")), counted)
      << "no judge without the title that asked";
  EXPECT_EQ(server.Count(kIncentive), 2) << "the spot was asked once in the run";
  game.app.Tap("スタンプ");
  game.app.Settle();
  EXPECT_TRUE(game.app.Sees("スタンプショップ"));
}

}  // namespace
}  // namespace diraraz
