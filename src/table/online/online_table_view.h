// What an online table shows over the card table: three covers that keep the player's hands off
// while the table waits (for the round, for the result, while it catches up), the dialogs between
// rounds, of a reconnect and of an error, and a line on the last change of network.
#pragma once

#include "foundation/dialogs/dialog_open_close.h"
#include "platform/ui/view.h"

namespace diraraz {

struct OnlineTableView {
  // The room may answer while a dialog still opens, and the dialog must follow it at once.
  static constexpr DialogFlags kFollows{.forceChenge = true};

  explicit OnlineTableView(const ui::Node& place)
      : screen("table/online/OnlineTable.qml", place),
        initFilter(screen.Child("onlineInitFilter")),
        roundEndFilter(screen.Child("onlineRoundEndFilter")),
        reconnectFilter(screen.Child("onlineReconnectFilter")),
        restartNextRoundWaitDialog(screen.Child("restartNextRoundWaitDialog"), kFollows),
        reconnectWaitDialog(screen.Child("reconnectWaitDialog"), kFollows),
        onlineErrorReturnDialog(screen.Child("onlineErrorReturnDialog")),
        onlineErrorText(screen.Label("onlineErrorText")),
        networkChengeText(screen.Label("networkChengeText")) {}

  ui::Screen screen;
  ui::Node initFilter;
  ui::Node roundEndFilter;
  ui::Node reconnectFilter;
  DialogOpenClose restartNextRoundWaitDialog;
  DialogOpenClose reconnectWaitDialog;
  DialogOpenClose onlineErrorReturnDialog;
  ui::Label onlineErrorText;
  ui::Label networkChengeText;
};

}  // namespace diraraz
