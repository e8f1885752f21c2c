// A whole single game without a server: what needs one stays quiet, and no error dialog shows.
#include <gtest/gtest.h>

#include "foundation/dialogs/dialog_open_close.h"
#include "support/single_game.h"

namespace diraraz {
namespace {

constexpr char kError[] = "エラー";
constexpr double kPopUpsComeWithin = 3;
constexpr double kLongestWait = 300;
constexpr int kMostPopUps = 10;

// Closes what pops up, as a player would, and fails on any error among it.
void PassPopUpsWithoutError(Driver& app, const std::function<bool()>& done) {
  for (int popUps = 0; popUps <= kMostPopUps; ++popUps) {
    app.Wait(kPopUpsComeWithin);
    EXPECT_FALSE(app.Sees(kError));
    if (done() && !DialogOpenClose::AnyOpen()) return;
    if (app.CanTap("ＯＫ")) {
      app.Tap("ＯＫ");
    } else if (app.CanTap("閉じる")) {
      app.Tap("閉じる");
    } else if (DialogOpenClose::AnyOpen()) {
      app.PressEscape();
    }
  }
  FAIL() << "The pop-ups do not end";
}

TEST(OfflineGame, AWholeGameShowsNoErrorOnTheTableOrAfterIt) {
  SingleGame game;
  game.Start();
  for (int round = 1; round <= 3; ++round) {
    if (round > 1) game.NextRound();
    EXPECT_FALSE(game.app.Sees(kError));
    game.PlayRound();
    EXPECT_FALSE(game.app.Sees(kError));
  }
  game.app.Tap("最終結果へ");
  game.app.WaitUntil([&] { return game.app.CanTap("タイトルへ") || DialogOpenClose::AnyOpen(); },
                     kLongestWait);
  PassPopUpsWithoutError(game.app, [&] { return game.app.CanTap("タイトルへ"); });
  game.app.Tap("タイトルへ");
  game.app.WaitForScene("Title");
  PassPopUpsWithoutError(game.app, [] { return true; });
  EXPECT_FALSE(game.app.CanTap("スタンプ")) << "a shop without a catalogue is not offered";
}

}  // namespace
}  // namespace diraraz
