/*
 * Keeps the quit flag and the back signal in per-run state; quitting only sets the flag, for
 * others to read.
 */
#include "platform/scene/app.h"

#include "platform/scene/app_state.h"

namespace diraraz {
namespace {

struct Status {
  bool quitting = false;
  Signal<> backPressed;
};

}  // namespace

void App::Quit() { AppState<Status>().quitting = true; }

bool App::IsQuitting() { return AppState<Status>().quitting; }

Signal<>& App::BackPressed() { return AppState<Status>().backPressed; }

}  // namespace diraraz
