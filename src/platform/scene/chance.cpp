/*
 * Seeds the generator afresh at first use in each run.
 */
#include "platform/scene/chance.h"

#include "platform/scene/app_state.h"

namespace diraraz {
namespace {

struct Source {
  Random random{Random::FreshSeed()};
};

}  // namespace

Random& Chance() { return AppState<Source>().random; }

}  // namespace diraraz
