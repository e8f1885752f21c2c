// What a launch reports once the server has accepted the player, and the one-off analytics events.
// After a failed login none of it happens in that run, and `FirebaseFetched` stays false.
#pragma once

#include <string>

namespace diraraz::AppAnalytics {

// The root calls one of these. Both start analytics and its remote configuration, and report the
// open; a registration also reports the install referrer and the first open.
void OnRegistered(const std::string& generateId);
void OnLoggedIn(const std::string& generateId);

// Whether the remote configuration has been fetched, or skipped.
bool FirebaseFetched();

// Each is lost when analytics has not started yet. The second is tried once an install.
void OnlinePlayButtonFirebaseEventSend();
void FirstFriendRecodeOpenFirebaseEventSend();

}  // namespace diraraz::AppAnalytics
