// The server's incentive on the title: one popup a run at most, whose link opens when accepted.
#include "economy/incentives/incentive.h"

#include <vector>

#include <gmock/gmock.h>

#include "foundation/dialogs/dialog_open_close.h"
#include "platform/os/clipboard.h"
#include "platform/store/prefs.h"
#include "support/layout_checks.h"
#include "support/opened_links.h"
#include "support/single_game.h"
#include "support/test_server.h"
#include "support/title.h"

namespace diraraz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kAction[] = "Incentive/GetIncentiveList";
constexpr char kTitle[] = "公式サイトのご案内";
constexpr char kAccept[] = "見てみる";
constexpr char kLink[] = "https://diraraz.example/news";

constexpr double kPopUpWait = 0.5;
constexpr int kMostPopUps = 10;

// Dismisses the title's other pop-ups as they come, until the incentive shows.
void AwaitIncentive(Driver& app) {
  for (int dismissed = 0; dismissed < kMostPopUps && !app.Sees(kTitle); ++dismissed) {
    app.Wait(kPopUpWait);
    if (!app.Sees(kTitle) && DialogOpenClose::AnyOpen()) app.PressEscape();
  }
  app.Settle();
  ASSERT_TRUE(app.Sees(kTitle));
}

class IncentiveJourney : public testing::Test {
 protected:
  IncentiveJourney() { server.PublishIncentive(); }

  // The record's rules let it through at every occasion.
  void ShowAtEveryRun() {
    server.Edit([](devserver::Content& content) {
      IncentiveDto& record = content.incentives.incentiveList[0];
      record.firstView = 0;
      record.interval = 0;
    });
  }

  // Goes through the title's pop-ups of the run, declining the incentive, once the title has judged
  // the run's list. Tells whether the incentive was among them.
  bool DeclinedInRun(Driver& app, int run) {
    app.WaitUntil([&] {
      const auto incentive = Incentive::DefaultIncentive();
      return server.Count(kAction) == run && incentive && incentive->IncentiveDtoList();
    });
    bool seen = false;
    for (int dismissed = 0; dismissed < kMostPopUps; ++dismissed) {
      app.Wait(kPopUpWait);
      if (app.Sees(kTitle)) {
        seen = true;
        app.Settle();
        app.TapAndSettle("あとで");
      } else if (DialogOpenClose::AnyOpen()) {
        app.PressEscape();
      } else {
        break;
      }
    }
    return seen;
  }

  TestServer server;
};

// As the samples have it, the record stays away from a newcomer's first runs and, put off, from
// the runs that follow.
TEST_F(IncentiveJourney, TheSamplesRecordComesRarelyAndNotAgainSoonAfterItIsPutOff) {
  Driver app({.launch = server.Launch()});
  std::vector<bool> shown;
  for (int run = 1; run <= 5; ++run) {
    if (run > 1) app.Restart();
    shown.push_back(DeclinedInRun(app, run));
  }
  EXPECT_THAT(shown, ElementsAre(false, false, true, false, false));
}

TEST_F(IncentiveJourney, APopUpComesOnceARunUntilItsLinkIsOpened) {
  ShowAtEveryRun();
  Driver app({.launch = server.Launch()});
  AwaitIncentive(app);
  app.Screenshot("title_incentive");
  app.TapAndSettle("あとで");
  EXPECT_FALSE(app.Sees(kTitle));

  RevisitTitle(app);
  ReachQuietTitle(app);
  EXPECT_EQ(server.Count(kAction), 1);

  // Declined, it comes back in the next run.
  app.Restart();
  const OpenedLinks links;
  AwaitIncentive(app);
  app.TapAndSettle(kAccept);
  EXPECT_THAT(links.All(), ElementsAre(kLink));
  EXPECT_FALSE(app.Sees(kTitle));

  // Accepted, it never comes again.
  app.Restart();
  ReachQuietTitle(app);
  EXPECT_EQ(server.Count(kAction), 3);
  EXPECT_FALSE(app.Sees(kTitle));
}

// A desktop without a browser: the player is told, and may copy the address instead.
TEST_F(IncentiveJourney, ALinkThatTheDesktopCannotOpenIsToldOfWithItsAddressToCopy) {
  ShowAtEveryRun();
  Driver app({.launch = server.Launch()});
  const OpenedLinks failing(OpenedLinks::Desktop::Fails);
  app.AllowError("Cannot open https:");
  AwaitIncentive(app);
  app.TapAndSettle(kAccept);
  EXPECT_THAT(failing.All(), ElementsAre(kLink));
  EXPECT_TRUE(app.Sees("ページを開けません"));
  EXPECT_FALSE(app.Sees("本文をコピー")) << "a page has no mail to copy";
  app.Screenshot("link_failed");

  app.TapAndSettle("アドレスをコピー");
  EXPECT_EQ(Clipboard::Text(), kLink);
  EXPECT_TRUE(app.Sees("アドレスをコピーしました。"));
  app.TapAndSettle("閉じる");
  EXPECT_FALSE(app.Sees("ページを開けません"));
}

TEST_F(IncentiveJourney, ALinkOfAnotherKindIsNotOpenedYetCountsAsAccepted) {
  server.Edit([](devserver::Content& content) {
    IncentiveDto& record = content.incentives.incentiveList[0];
    record.firstView = 0;
    record.interval = 0;
    record.url = "javascript:alert(1)";
    // Texts longer than the popup has room for.
    record.title += "とあわせて読みたいお知らせの一覧";
    for (int i = 0; i < 40; ++i) record.message += "長いお知らせの本文が続きます。";
    record.textNg = "今はまだ見ないでおきます（あとで）";
  });
  Driver app({.launch = server.Launch()});
  const OpenedLinks links;
  app.AllowError("not an allowed link");
  AwaitIncentive(app);
  app.Screenshot("title_incentive_long");
  // A landscape window has the room for both captions whole.
  app.Resize(kWideWindow.width, kWideWindow.height);
  app.Step();
  ExpectUncut({"no", "yes"});
  ExpectLaidOut({"message", "no", "yes"});
  app.Resize(kPortraitWindow.width, kPortraitWindow.height);
  app.TapAndSettle(kAccept);
  EXPECT_THAT(links.All(), IsEmpty());
  EXPECT_FALSE(app.Sees(kTitle));

  app.Restart();
  ReachQuietTitle(app);
  EXPECT_EQ(server.Count(kAction), 2);
  EXPECT_FALSE(app.Sees(kTitle));
}

TEST_F(IncentiveJourney, ALateAnswerAfterTheTitleIsGoneShowsAndCountsNothing) {
  constexpr int kFirstView = 3;
  server.Edit([](devserver::Content& content) {
    content.incentives.incentiveList[0].firstView = kFirstView;
  });
  SingleGame game({.launch = server.Launch()});
  const IncentiveDto record = devserver::Content::SampleIncentive();
  EXPECT_EQ(Prefs::GetInt(Incentive::GetKey(record, "firstViewKey")), 1);

  // The answer is held until the table is up, however long the way there takes.
  server.Script(kAction, Fault::Silence);
  game.app.AllowLag(true);
  game.app.Restart();
  WaitInRealTime(game.app, [&] { return server.Count(kAction) == 2; });
  game.Start();
  server.Script(kAction, Fault::None);
  WaitInRealTime(game.app,
                 [] { return Incentive::DefaultIncentive()->IncentiveDtoList().has_value(); });
  game.app.AllowLag(false);
  game.app.Wait(1);

  EXPECT_EQ(server.Count(kAction), 2);
  EXPECT_FALSE(game.app.Sees(kTitle));
  EXPECT_EQ(Prefs::GetInt(Incentive::GetKey(record, "firstViewKey")), 1);
}

}  // namespace
}  // namespace diraraz
