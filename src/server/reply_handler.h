#pragma once

#include <functional>
#include <optional>

namespace diraraz {

// Takes the outcome of a call to the game server: its record, or nothing when it failed.
template <class T>
using ReplyHandler = std::function<void(std::optional<T>)>;

}  // namespace diraraz
