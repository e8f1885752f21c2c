/*
 * `endWait_` counts the waits that are still open, and the root is shown while it is above 0.
 */
#include "foundation/dialogs/loading.h"

#include <algorithm>

#include "base/log.h"

namespace diraraz {

Loading::Loading(ui::View view) : Singleton(this), root_(view) {
  root_.SetActive(false);
  root_.OnShownChanged(*this, [animator = view.Animator()](bool shown) {
    if (shown) animator.Play("Appear");
  });
}

void Loading::Open() {
  Loading* loading = Checked();
  if (!loading) return;
  ++loading->endWait_;
  loading->root_.SetActive(true);
}

void Loading::Close() {
  Loading* loading = Checked();
  if (!loading) return;
  // A `Close` with no open wait leaves 0, not -1, so that it cannot cancel out the next `Open`.
  loading->endWait_ = std::max(loading->endWait_ - 1, 0);
  if (loading->endWait_ == 0) loading->root_.SetActive(false);
}

Loading* Loading::Checked() {
  if (!Instance()) LogError("Loadingがシーン上に配置されてないよ！");
  return Instance().Get();
}

}  // namespace diraraz
