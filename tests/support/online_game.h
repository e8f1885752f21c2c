// The user's seat at an online table, played by pointer against the test server's room hub.
//
//   const OnlinePlayed played = PlayOnlineToTheLastResult(app, server);
//   ExpectTheRoomsFinalResult();
#pragma once

#include <functional>
#include <string_view>

#include "support/driver.h"
#include "support/test_server.h"
#include "table/diraraz_manager.h"

namespace diraraz {

struct OnlinePlay {
  // The user's stream is dropped once, at the first frame at which this holds.
  std::function<bool(const DirarazManager&)> dropWhen;
  // Looks at the table at each frame, before the user's move.
  std::function<void(DirarazManager&)> watch;
};

struct OnlinePlayed {
  // The rounds that had a table. A table that falls behind the room may go on to the next round
  // before it has shown the end of one, as the room's countdown runs out.
  int rounds = 0;
  bool dropped = false;
  bool caughtUpAtTripleSpeed = false;
};

// At the online home: joins the stage's room on the free coin, under this name, and closes the
// name's dialog.
void JoinWithTheFreeCoin(Driver& app, std::string_view name = "はじめ");

// Makes each move that the user is asked for, until the last round's result offers the final one.
OnlinePlayed PlayOnlineToTheLastResult(Driver& app, TestServer& server,
                                       const OnlinePlay& play = {});

// The final result that the table has worked out from the moves is the one that the room booked.
void ExpectTheRoomsFinalResult();

}  // namespace diraraz
