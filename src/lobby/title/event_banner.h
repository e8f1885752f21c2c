#pragma once

#include <optional>
#include <string>

#include "session/records/event_info.h"

namespace diraraz {

// The text of the bubble over the title's online entry. On its first day an event advertises its
// next reward there, in place of any band text that does not tell of a maintenance. The day is
// judged by the server's figures alone, never by this device's clock.
std::string OnlinePopText(std::string bandText, const std::optional<EventInfo>& event);

}  // namespace diraraz
