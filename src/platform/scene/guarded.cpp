/*
 * Rethrows the exception in hand to sort it by type, so it must be called while one is being
 * handled.
 */
#include "platform/scene/guarded.h"

#include <exception>

#include "base/log.h"

namespace diraraz {

void LogCurrentException() {
  try {
    throw;
  } catch (const std::exception& error) {
    LogError("A callback failed: {}", error.what());
  } catch (...) {
    LogError("A callback failed with an unknown exception");
  }
}

}  // namespace diraraz
