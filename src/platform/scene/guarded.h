#pragma once

namespace diraraz {

// Logs the exception that is being handled.
void LogCurrentException();

// Runs a callback. An exception is logged and ends that callback only.
template <class Action>
void Guarded(Action&& action) {
  try {
    action();
  } catch (...) {
    LogCurrentException();
  }
}

}  // namespace diraraz
