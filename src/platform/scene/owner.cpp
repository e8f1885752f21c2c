/*
 * Keeps one owner in per-run state, so its bound work ends there.
 */
#include "platform/scene/owner.h"

#include "platform/scene/app_state.h"

namespace diraraz {

const Owner& Owner::App() { return AppState<Owner>(); }

}  // namespace diraraz
