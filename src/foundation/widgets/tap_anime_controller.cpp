/*
 * Connects each pointer press to a pooled ripple that plays "Spread" and hides when its clip ends,
 * making it free for reuse; one switch in the app state, on by default, gates new ripples.
 */
#include "foundation/widgets/tap_anime_controller.h"

namespace diraraz {
namespace {

struct RippleSwitch {
  bool on = true;
};

}  // namespace

TapAnime::TapAnime(ui::View view) : node_(view), animator_(view.Animator()) {
  animator_.OnEnd(*this, [this](const std::string&) { node_.SetActive(false); });
}

void TapAnime::SetUp(Vec2 position) const {
  node_.SetPosition(position);
  animator_.Play("Spread");
}

TapAnimeController::TapAnimeController() {
  ui::Pointer::Pressed().Subscribe(*this, [this](Vec2 position) {
    // Tested at each press, so SetActive takes effect from the next one.
    if (IsActive()) objectPool_.GetObject().SetUp(position);
  });
}

bool TapAnimeController::IsActive() { return AppState<RippleSwitch>().on; }

void TapAnimeController::SetActive(bool active) { AppState<RippleSwitch>().on = active; }

}  // namespace diraraz
