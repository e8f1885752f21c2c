// A journey of the whole app against the test server, whose room hub plays ten times faster than
// real time.
//
//   class FriendRoomJourney : public HubJourney {};
//
//   TEST_F(FriendRoomJourney, ...) {
//     app.TapAndSettle("フレンド");
//     WaitUntil([&] { return app.Sees("フレンド対戦へようこそ"); });
//   }
#pragma once

#include <functional>
#include <source_location>

#include <gtest/gtest.h>

#include "support/single_game.h"
#include "support/test_server.h"

namespace diraraz {

class HubJourney : public testing::Test {
 protected:
  explicit HubJourney(WindowSize window = kPortraitWindow);
  // A failed journey prints the online log.
  void TearDown() override;

  // Waits in real time, as the hub needs; a wait that comes to nothing says on which line it was.
  void WaitUntil(const std::function<bool()>& condition, double patience = Driver::kPatience,
                 std::source_location where = std::source_location::current());

  // Makes each move that the user is asked for, until the last round's result offers the final
  // result or the announcement of the bonus.
  void PlayFriendGameToItsResult();

  // One look at the results of a friend game, as a player presses on through them: closes the
  // notice of the free stamps when it shows (and tells `freeStampsClosed`), and taps the next step.
  // True once ホームへ can be tapped.
  bool PressOnThroughFriendResults(const std::function<void()>& freeStampsClosed = {});

  TestServer server;
  SingleGame game;
  Driver& app = game.app;
};

}  // namespace diraraz
