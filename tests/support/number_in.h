#pragma once

#include <cstdlib>

#include "base/numbers.h"

namespace diraraz {

// The number in an environment variable, by which a random test is lengthened or replayed.
inline int NumberIn(const char* variable, int usual) {
  const char* text = std::getenv(variable);
  return text ? ParseInt(text).value() : usual;
}

}  // namespace diraraz
