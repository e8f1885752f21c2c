/*
 * Plays the user's seat at an online table until the final result is on offer, then compares the
 * table's result with the room's. A test joins first, plays next and checks last, while the final
 * table still exists. The play can drop the user's stream once, to see whether the table catches
 * up with the room.
 */
#include "support/online_game.h"

#include <chrono>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "online/online_game_manager.h"
#include "platform/scene/clock.h"
#include "server/user_custom.h"
#include "session/table_mode.h"
#include "support/user_hand.h"
#include "table/director/game_speed.h"
#include "table/game_root.h"
#include "table/seats/player_controller.h"

namespace diraraz {

using namespace std::chrono_literals;

void JoinWithTheFreeCoin(Driver& app, std::string_view name) {
  app.TapAndSettle("フリーコインで参加");
  app.WaitFor("ゲーム中で使用する名前を入力してください");
  app.TapNamed("nameChengeInputField");
  app.Type(name);
  app.TapAndSettle("決定");
  app.TapAndSettle("閉じる");
}

OnlinePlayed PlayOnlineToTheLastResult(Driver& app, TestServer& server, const OnlinePlay& play) {
  constexpr auto kStall = 1500ms;  // In which the room makes several moves.
  OnlinePlayed played;
  std::set<int> rounds;
  // One look at the table: drop the stream if it is time, note what the table shows, and then move
  // for the user if asked.
  WaitInRealTime(
      app,
      [&] {
        if (app.CanTap("最終結果へ")) return true;
        const auto root = GameRoot::Instance();
        if (!root || !root->dirarazManager.HasEngine()) return false;
        DirarazManager& director = root->dirarazManager;
        // `dropped` is set at once, so `dropWhen` is not asked again after it has held.
        if (play.dropWhen && !played.dropped && play.dropWhen(director)) {
          played.dropped = true;
          server.Hub().DropStream(UserCustom::GenerateId());
          // The app stalls for a moment, and the room plays on without the user meanwhile.
          std::this_thread::sleep_for(kStall);
        }
        // Both must hold in the same look: the director says that it is speeding up, and the clock
        // runs at the catch-up scale.
        if (played.dropped && director.IsSpeedUp() &&
            Time::Scale() == GameSpeed::kCatchUpTimeScale) {
          played.caughtUpAtTripleSpeed = true;
        }
        // A set, because the same round is seen in many looks.
        rounds.insert(director.Engine().board.round);
        played.rounds = std::ssize(rounds);
        if (play.watch) play.watch(director);
        const UserHand user{app, director.ControlPlayer()};
        if (!director.IsRoundEnd() && user.IsAsked()) user.PlayAnyMove();
        return false;
      },
      600);
  return played;
}

void ExpectTheRoomsFinalResult() {
  const DirarazManager& director = GameRoot::Instance()->dirarazManager;
  // The assertions return at once, so the booked result is not read when there is none.
  ASSERT_TRUE(director.IsGameEnd());
  const auto& booked = OnlineGameManager::OnlineResult();
  ASSERT_TRUE(booked);
  const RoundEndPlayerData user =
      director.Engine().GetRoundEndPlayerData().at(TableMode::PlayerId());
  EXPECT_EQ(user.afterRank, booked->rank);
  EXPECT_EQ(user.afterPoint, booked->tensu);
}

}  // namespace diraraz
