/*
 * Steps the saved game speed through three values and shows the present one. The save data is the
 * only state, so each redraw reads it afresh.
 */
#include "table/director/fast_cpu_button.h"

#include <iterator>

#include <fmt/core.h>

#include "foundation/save/save_data.h"

namespace diraraz {
namespace {

// The index also names the icon, so reordering the speeds changes which icon each one shows.
constexpr float kSpeeds[] = {FastCPUButton::kGameNormalSpeed, FastCPUButton::kGameSemiHighSpeed,
                             FastCPUButton::kGameHighSpeed};
constexpr int kSpeedCount = std::size(kSpeeds);

// A stored speed that is none of the three counts as the highest.
int SavedStep() {
  const float speed = SaveData::SingleGameSpeed.Get();
  int step = 0;
  while (step < kSpeedCount - 1 && kSpeeds[step] != speed) ++step;
  return step;
}

}  // namespace

FastCPUButton::FastCPUButton(ui::Button button) : button_(std::move(button)) {
  button_.OnClick(*this, [this] { CPUSpeedChange(); });
}

void FastCPUButton::Show() const {
  button_.SetActive(true);
  IconRedraw();
}

void FastCPUButton::IconRedraw() const {
  const int step = SavedStep();
  button_.Set("glyph", fmt::format("icons/speed_{}", step));
  button_.SetText(fmt::format("×{:.1f}", kSpeeds[step]));
}

void FastCPUButton::CPUSpeedChange() const {
  // Wraps round, so 2 is followed by 1. Saving comes first because `IconRedraw` reads the saved
  // value.
  SaveData::SingleGameSpeed.Set(kSpeeds[(SavedStep() + 1) % kSpeedCount]);
  IconRedraw();
}

}  // namespace diraraz
