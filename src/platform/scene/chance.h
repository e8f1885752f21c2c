#pragma once

#include "base/random.h"

namespace diraraz {

// The run's source of chance, for the main thread. An engine or a search takes a `Fork` of it.
// A test assigns it a seeded generator.
Random& Chance();

}  // namespace diraraz
