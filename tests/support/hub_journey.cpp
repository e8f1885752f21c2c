/*
 * Drives the app through a friend game against a test server in the same process. The constructor
 * points the app at that server's hub, after which a test navigates with `WaitUntil`, lets the
 * game play itself to its result, and calls the results step again and again until it returns
 * true. Waiting runs in real time, since the hub keeps its own clock.
 */
#include "support/hub_journey.h"

#include <iostream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "online/online_log.h"
#include "platform/os/settings.h"

namespace diraraz {

HubJourney::HubJourney(WindowSize window) : game({.launch = server.Launch(), .window = window}) {
  server.Hub().Configure([](devserver::HubOptions& options) { options.timeScale = 0.1; });
  // The hub's port is known only once the server is up, so it is overridden here for this run.
  Settings::Override("hub/port", std::to_string(server.HubPort()));
}

void HubJourney::TearDown() {
  if (HasFailure()) std::cerr << "The online log:\n" << OnlineLog::GetLogText() << "\n";
}

void HubJourney::WaitUntil(const std::function<bool()>& condition, double patience,
                           std::source_location where) {
  try {
    WaitInRealTime(app, condition, patience);
  } catch (const std::exception& error) {
    // `where` is filled in at the call, so the message names the test's line and not this one.
    throw std::runtime_error(fmt::format("line {}: {}", where.line(), error.what()));
  }
}

void HubJourney::PlayFriendGameToItsResult() {
  WaitUntil(
      [&] {
        // Looked for before the table, so the wait can end even when no engine is left.
        if (app.CanTap("最終結果へ") || app.CanTap("ボーナス発表へ")) return true;
        const auto root = GameRoot::Instance();
        if (!root || !root->dirarazManager.HasEngine()) return false;
        if (!game.Director().IsRoundEnd() && game.User().IsAsked()) game.User().PlayAnyMove();
        return false;
      },
      600);
}

bool HubJourney::PressOnThroughFriendResults(const std::function<void()>& freeStampsClosed) {
  if (app.Sees("フレンド対戦特典")) {
    // Over the guidance, which has a close button of its own.
    app.Settle();
    app.Tap(app.Find("friendFirstPlayFrame").Child("close"));
    app.Settle();
    if (freeStampsClosed) freeStampsClosed();
    return false;  // What lay under it has its turn next.
  }
  if (app.CanTap("ホームへ")) return true;
  for (const char* next : {"ボーナス発表へ", "スキップ", "次のボーナスへ", "ボーナス結果へ",
                           "最終結果へ", "閉じる", "OK"}) {
    // `CanTap` is asked afresh for each label, so one look may tap several in turn.
    if (app.CanTap(next)) app.Tap(next);
  }
  return false;
}

}  // namespace diraraz
