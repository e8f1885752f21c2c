// A screen at rest draws no frame: what moves on it does so in a short burst now and then, and a
// clock that it shows changes once a second. What a page covers draws nothing, not even its clock.

#include <functional>
#include <string>
#include <vector>

#include <QQuickItem>
#include <gmock/gmock.h>

#include "base/date_time.h"
#include "foundation/save/save_data.h"
#include "platform/ui/quick/window.h"
#include "server/user_custom.h"
#include "support/sight.h"
#include "support/test_server.h"
#include "support/title.h"

namespace diraraz {
namespace {

// Past the opening of the screen and what opens by itself on it.
constexpr double kSettleSeconds = 3;
// Long enough for a decoration to have moved twice, and for a clock to have changed each second.
constexpr double kRestSeconds = 70;
constexpr double kLookEverySeconds = 5;
// The frames that a screen may draw in that time. On a still one, no more than a short burst.
constexpr int kStill = 30;
// A frame a second where a clock shows.
constexpr int kClock = static_cast<int>(kRestSeconds) + kStill;
// Where the video tile shows its coins, a second's worth of frames each time that it sways.
constexpr int kBeckoning = 2 * 60 + kStill;

struct RestingScreen {
  std::string name;
  std::function<void(Driver&, TestServer&)> reach;
  int mostFrames = kStill;
};

void PrintTo(const RestingScreen& screen, std::ostream* out) { *out << screen.name; }

bool Reads(std::string_view name, std::string_view text) {
  return std::ranges::any_of(sight::WithName(name), [&](const ui::Node& label) {
    return ui::Label(label).Text() == text;
  });
}

// The second visit of a fresh profile, which has its id by then: the video's coins wait.
void TitleWithCoins(Driver& app, TestServer&) {
  ReachQuietTitle(app);
  RevisitTitle(app);
  ReachQuietTitle(app);
  app.WaitUntil([] { return Reads("videoCoinNum", "30"); });
}

void TitleWithCountdown(Driver& app, TestServer& server) {
  ReachQuietTitle(app);
  server.EditAccount(UserCustom::GenerateId(), [](devserver::Account& account) {
    account.nextVideo = DateTime::Now().AddMinutes(20);
  });
  RevisitTitle(app);
  ReachQuietTitle(app);
  app.WaitFor("00:19:");
}

void OnlineHome(Driver& app, TestServer&) {
  ReachQuietTitle(app);
  app.TapAndSettle("オンライン");
  app.WaitForScene("OnlineHome");
}

// The chooser of the rankings, whose pick-up blinks while it shows. The day's free coins are
// announced first.
void RankingChooser(Driver& app, TestServer& server) {
  OnlineHome(app, server);
  app.TapAndSettle("OK");
  app.TapAndSettle("ランキング");
  app.WaitFor("特別ランキングを見る");
}

void OnlineHomeAfterRankings(Driver& app, TestServer& server) {
  RankingChooser(app, server);
  app.PressEscape();
  app.Settle();
}

// A ranking's page over the chooser, which stays open below it.
void RankingOverChooser(Driver& app, TestServer& server) {
  RankingChooser(app, server);
  app.TapAndSettle("特別ランキングを見る");
  app.Settle();
}

void FriendHome(Driver& app, TestServer&) {
  ReachQuietTitle(app);
  app.TapAndSettle("フレンド");
  app.WaitForScene("FriendHome");
}

void ScoreAttackHome(Driver& app, TestServer&) {
  ReachQuietTitle(app);
  SaveData::FirstLimitHomeCheck.Set(true);
  TapScoreAttackTile(app);
  app.WaitForScene("LimitHome");
}

using Title = void (*)(Driver&, TestServer&);

// From a title that goes on moving underneath, by the button of that text; then until `shown`
// shows, when one is named.
auto FromTitle(Title title, std::string button, std::string shown = {}) {
  return [=](Driver& app, TestServer& server) {
    title(app, server);
    app.TapAndSettle(button);
    if (!shown.empty()) app.WaitFor(shown);
  };
}

// The rules of a category, beside the explanation of the first.
void RuleEditor(Driver& app, TestServer&) {
  ReachQuietTitle(app);
  app.TapAndSettle("シングル");
  app.TapAndSettle("革命");
}

// A dialog's dimmer lets the title show through, and its clock goes on.
void QuitDialogOverCountdown(Driver& app, TestServer& server) {
  TitleWithCountdown(app, server);
  app.PressEscape();
  app.WaitFor("ポルタリオを終了しますか？");
}

// The Qt animations under way that never end of themselves, by the names of their objects' parents.
std::vector<std::string> EndlessAnimations() {
  std::vector<std::string> endless;
  for (const QObject* object : ui::Window::Current().contentItem()->findChildren<QObject*>()) {
    const bool looping =
        object->inherits("QQuickAbstractAnimation") && object->property("loops").toInt() < 0;
    const bool repeating = object->inherits("QQmlTimer") && object->property("repeat").toBool();
    if ((looping || repeating) && object->property("running").toBool()) {
      const QObject* named = object;
      while (named->parent() && named->objectName().isEmpty()) named = named->parent();
      endless.push_back(named->objectName().toStdString());
    }
  }
  return endless;
}

class RestingScreens : public testing::TestWithParam<RestingScreen> {
 protected:
  TestServer server;
};

TEST_P(RestingScreens, DrawNoMoreThanShortBursts) {
  Driver app({.launch = server.Launch(), .window = kWideWindow});
  GetParam().reach(app, server);
  app.SetDrawing(true);
  app.Wait(kSettleSeconds);
  const std::int64_t before = app.FramesDrawn();
  for (double rested = 0; rested < kRestSeconds; rested += kLookEverySeconds) {
    app.Wait(kLookEverySeconds);
    EXPECT_THAT(EndlessAnimations(), testing::IsEmpty()) << "after " << rested << " s at rest";
  }
  EXPECT_LE(app.FramesDrawn() - before, GetParam().mostFrames);
}

INSTANTIATE_TEST_SUITE_P(
    , RestingScreens,
    testing::Values(RestingScreen{"TitleWithCoins", TitleWithCoins, kBeckoning},
                    RestingScreen{"TitleWithCountdown", TitleWithCountdown, kClock},
                    RestingScreen{"OnlineHome", OnlineHome},
                    RestingScreen{"OnlineHomeAfterRankings", OnlineHomeAfterRankings},
                    RestingScreen{"RankingOverChooser", RankingOverChooser},
                    RestingScreen{"FriendHome", FriendHome},
                    RestingScreen{"ScoreAttackHome", ScoreAttackHome},
                    RestingScreen{"StampShop", FromTitle(TitleWithCountdown, "スタンプ")},
                    RestingScreen{"Settings", FromTitle(TitleWithCoins, "設定")},
                    RestingScreen{"Help", FromTitle(TitleWithCountdown, "遊び方")},
                    RestingScreen{"Records", FromTitle(TitleWithCoins, "記録"), kBeckoning},
                    RestingScreen{"Ranking", FromTitle(TitleWithCountdown, "ランキング", "累計")},
                    RestingScreen{"Rules", FromTitle(TitleWithCoins, "シングル")},
                    RestingScreen{"RuleEditor", RuleEditor},
                    RestingScreen{"QuitDialogOverCountdown", QuitDialogOverCountdown, kClock}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace diraraz
